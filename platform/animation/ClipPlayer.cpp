/*
 * Plays one clip at a time by counting the passes made through it. Update adds the frame's share,
 * half a second of a 2 s clip being 0.25, and Show hands the clip and its time to the poser, as it
 * does for Sample.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel {

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Field("clips", &ClipPlayer::m_clips)
        .Field("playOnEnable", &ClipPlayer::m_playOnEnable)
        .Field("realTime", &ClipPlayer::m_realTime)
        .Method("Play", &ClipPlayer::Play)
        .Method("Stop", &ClipPlayer::Stop);
}

const AnimationClip& ClipPlayer::Clip(std::string_view name) const {
    for (const Ref<AnimationClip> clip : m_clips) {
        if (clip->Name() == name) return *clip;
    }
    throw std::invalid_argument(Path() + " has no clip " + std::string(name));
}

void ClipPlayer::OnEnable() {
    if (m_playOnEnable && !m_clips.empty()) Play(m_clips.front()->Name());
}

void ClipPlayer::Play(const std::string& name) {
    // Looked up first, so an unknown name throws and leaves the current clip playing.
    m_playing = &Clip(name);
    m_passes = 0;
}

void ClipPlayer::Sample(std::string_view name, float normalizedTime) {
    Stop();
    Show(Clip(name), normalizedTime);
}

void ClipPlayer::Update() {
    if (!m_playing) return;
    const AnimationClip& clip = *m_playing;
    m_passes += (m_realTime ? Time::RealDelta() : Time::Delta()) / clip.Length();
    // Stop clears m_playing, so `clip` is taken before it, and the last pose is still shown.
    if (!clip.loop && m_passes >= 1) Stop();
    Show(clip, m_passes);
}

void ClipPlayer::Show(const AnimationClip& clip, double passes) {
    m_poser.Bind(clip, Owner());
    m_poser.Apply({{&clip, clip.SecondsAt(passes)}});
}

}  // namespace kavrel
