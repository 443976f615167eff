#pragma once

#include "platform/animation/ObjectPoser.h"
#include "platform/scene/Component.h"

namespace kavrel {

/// Plays single clips on the objects under it: in game time, or sampled by hand. It raises no events.
class ClipPlayer final : public Component {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// Throws std::invalid_argument when it has no clip of that name.
    const AnimationClip& Clip(std::string_view name) const;
    void Play(const std::string& name);
    void Stop() { m_playing = nullptr; }
    bool IsPlaying() const { return m_playing != nullptr; }
    /// Poses the objects as at that share of the clip, and stops what was playing.
    void Sample(std::string_view name, float normalizedTime);

private:
    void OnEnable() override;
    void Update() override;
    void Show(const AnimationClip& clip, double passes);

    std::vector<Ref<AnimationClip>> m_clips;
    /// Plays the first clip each time it is enabled.
    bool m_playOnEnable = true;
    bool m_realTime = false;

    const AnimationClip* m_playing = nullptr;
    double m_passes = 0;
    ObjectPoser m_poser;
};

}  // namespace kavrel
