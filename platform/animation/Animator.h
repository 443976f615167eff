#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/animation/ObjectPoser.h"
#include "platform/scene/Component.h"

namespace kavrel {

class AnimationInstancing;
class SkinnedMeshRenderer;

/// Runs a controller, and raises its clips' events on the components beside it, seen or not. It moves the
/// objects under it, unless they hold a skinned mesh: that is drawn straight from the clips, and its bone
/// objects are posed only by `ApplyPose`. Disabling it holds its state; deactivating its object resets it.
class Animator final : public Component {
public:
    struct StateInfo {
        NameId name;
        /// Passes through the clip so far.
        float normalizedTime = 0;
        /// The state's own, times its speed parameter.
        float speed = 1;
        Ref<AnimationClip> clip;
    };

    static void Describe(Type<Animator>& type);

    Ref<AnimatorController> Controller() const { return m_controller; }
    /// Another controller starts afresh.
    void SetController(Ref<AnimatorController> controller);
    bool IsRealTime() const { return m_realTime; }
    void SetRealTime(bool realTime);

    /// Checks the controller for the parameters that the caller sets, as `AnimatorController::Require` does.
    /// Without a controller there is nothing to check.
    void Require(std::span<const AnimatorParameter> needed) const {
        if (m_controller) m_controller->Require(needed, Path());
    }

    /// A name that the controller lacks reads as 0, and setting it does nothing but warn.
    void SetFloat(NameId parameter, float value);
    void SetInt(NameId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(NameId parameter, bool value) { SetFloat(parameter, value); }
    /// Stays set until a transition uses it.
    void SetTrigger(NameId parameter) { SetBool(parameter, true); }
    float GetFloat(NameId parameter);
    int GetInt(NameId parameter) { return ToInt(GetFloat(parameter)); }
    bool GetBool(NameId parameter) { return GetFloat(parameter) != 0; }
    /// Takes the value of every parameter that both have.
    void CopyParameters(Animator& other);

    /// Back to the initial parameters. The first state is chosen when one is next needed.
    void Reset();
    /// Jumps to the state, also when it is playing. Throws std::invalid_argument when there is none so named.
    void Play(NameId state, float normalizedTime = 0);
    /// During a fade, the state that is fading in.
    StateInfo CurrentState();
    ClipBlend Blend();

    /// Puts the bone objects in the pose on show: the instancing component's while that is on, else its own.
    /// Disabling the animator does so too, unless it was done in that frame already.
    void ApplyPose();

private:
    friend AnimationInstancing;
    friend class AnimatorSchedule;

    struct Playhead {
        const AnimatorController::State* state = nullptr;
        double passes = 0;
        double passesPerSecond = 0;
        double eventsRaisedUntil = 0;
    };

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Prepare();
    bool Begin();
    double Clock() const;
    double Elapsed() const;
    float SpeedOf(const AnimatorController::State& state) const;
    double PassesPerSecond(const AnimatorController::State& state) const;
    void Enter(size_t state, std::optional<float> passes, float fade);
    void Tick();
    void RaiseEvents(Playhead& playhead);
    bool TakeFirstOf(const std::vector<AnimatorController::Transition>& transitions, bool fromAny);
    double SecondsUntilNeeded() const;
    void SleepFor(double seconds) const;

    Ref<AnimatorController> m_controller;
    bool m_realTime = false;
    bool m_prepared = false;
    bool m_warned = false;
    std::optional<size_t> m_scheduleSlot;
    std::array<float, AnimatorController::kMostParameters> m_values{};

    // Between events and transitions an animator sleeps, so these stand as they were at `m_clockAtTick`.
    Playhead m_current;
    Playhead m_previous;
    double m_fade = 0;
    double m_faded = 0;
    double m_clockAtTick = 0;
    double m_elapsedWhenDisabled = 0;

    std::vector<Ref<SkinnedMeshRenderer>> m_skins;
    Ref<AnimationInstancing> m_instancing;
    int64_t m_posedFrame = -1;
    ObjectPoser m_poser;
};

}  // namespace kavrel
