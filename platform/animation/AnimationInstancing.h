#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace kavrel {

class SkinnedMeshRenderer;

/// Shows a skinned mesh in clips chosen by number, in place of its own renderer. A crowd is skinned on the
/// GPU in one draw call, and costs nothing in a frame without pixels. Events are left to the animator, which
/// runs all the while, so that each comes once whichever of the two is on show.
class AnimationInstancing final : public Renderer {
public:
    static void Describe(Type<AnimationInstancing>& type);
    Bounds WorldBounds() const override;

    /// The clips can be played from the start; this says only that `OnPrepared` has been raised.
    bool IsPrepared() const { return m_prepared; }
    const std::vector<Ref<AnimationClip>>& Clips();
    int FrameCount(int clip) { return Clips().at(static_cast<size_t>(clip))->FrameCount(); }

    /// -1 when none has been played since the object was activated.
    int CurrentClip() const { return m_current.clip; }
    /// Both leave a clip that is playing as it is. A loop starts at a phase of this instance's own.
    void Play(int clip) { CrossFade(clip, 0); }
    void CrossFade(int clip, float seconds);
    float CurrentFrame();
    void SetCurrentFrame(float frame);
    float PlaySpeed() const { return m_speed; }
    void SetPlaySpeed(float speed);
    /// Picks one of the materials in "variants". Without any, the skinned renderer's material is used.
    void SetVariant(int variant) { m_variant = variant; }

    /// With no clip playing, what the animator shows.
    ClipBlend Blend();

    /// Raised once, before the first frame in which it is enabled.
    Event<> OnPrepared;

private:
    friend class Animator;

    struct Playhead {
        int clip = -1;
        double seconds = 0;  ///< At `m_clock`.
    };

    void OnCreated() override;
    void Start() override;
    void Submit(DrawList& list) override;
    void Stop();
    void CatchUp();

    Ref<SkinnedMeshRenderer> m_skin;
    std::string m_model;
    std::vector<Ref<Material>> m_variants;

    const std::vector<Ref<AnimationClip>>* m_clips = nullptr;
    Playhead m_current;
    Playhead m_previous;
    double m_clock = 0;
    double m_fadeStart = 0;
    float m_fade = 0;
    float m_speed = 1;
    float m_phase = 0;
    int m_variant = 0;
    bool m_prepared = false;
};

/// What all instancing components share.
class InstancingManager final : public System {
public:
    /// Asked by whoever chooses between a character's renderers.
    bool useInstancing = true;

private:
    friend AnimationInstancing;
    /// Phases that stay evenly spread however many are taken, so that a crowd never moves in step.
    float NextPhase() { return m_phase = Repeat(m_phase + std::numbers::phi_v<float>, 1); }

    float m_phase = 0;
};

}  // namespace kavrel
