#pragma once

#include <deque>

#include "platform/audio/Audio.h"

namespace kavrel {

/// Audio sources under one object, made as needed and reused once they fall silent.
class AudioSourcePool {
public:
    explicit AudioSourcePool(Ref<SceneObject> parent = {}) : m_parent(parent) {}

    Ref<AudioSource> Play(Ref<AudioClip> clip, bool loop);
    /// On every source in the scene, pooled or not.
    static void Stop(Ref<AudioClip> clip);
    // These ask only the oldest source that holds the clip.
    bool IsPlaying(Ref<AudioClip> clip) const { return GetInUse(clip) && GetInUse(clip)->IsPlaying(); }
    bool IsMute(Ref<AudioClip> clip) const { return GetInUse(clip) && GetInUse(clip)->mute; }

private:
    Ref<AudioSource> GetInUse(Ref<AudioClip> clip) const;
    void CheckInUse();

    Ref<SceneObject> m_parent;
    std::deque<Ref<AudioSource>> audioSources;
    std::vector<Ref<AudioSource>> inuse;
    int64_t lastCheckFrame = -1;
};

}  // namespace kavrel
