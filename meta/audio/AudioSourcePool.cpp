/*
 * Plays clips on sources that it reuses: Play moves one from the free queue to the in-use list,
 * and CheckInUse brings it back once it is silent.
 */
#include "meta/audio/AudioSourcePool.h"

#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel {

Ref<AudioSource> AudioSourcePool::Play(Ref<AudioClip> clip, bool loop) {
    // The exchange stores the current frame and returns the one last checked, so several sounds in
    // one frame cause a single sweep.
    if (std::exchange(lastCheckFrame, Time::Frame()) != Time::Frame()) CheckInUse();
    if (audioSources.empty())
        audioSources.emplace_back(SceneObject::Create("audio Source", m_parent).AddComponent<AudioSource>());
    const Ref<AudioSource> source = inuse.emplace_back(audioSources.front());
    audioSources.pop_front();
    source->clip = clip;
    source->loop = loop;
    source->Play();
    return source;
}

void AudioSourcePool::Stop(Ref<AudioClip> clip) {
    for (const Ref<AudioSource> source : World::FindAll<AudioSource>()) {
        // A stopped pool source stays in the in-use list until a later Play sweeps it.
        if (source->clip == clip) source->Stop();
    }
}

Ref<AudioSource> AudioSourcePool::GetInUse(Ref<AudioClip> clip) const {
    // A reference may be empty, so that is tested before its clip is read.
    const auto found =
        std::ranges::find_if(inuse, [&](Ref<AudioSource> source) { return source && source->clip == clip; });
    return found == inuse.end() ? Ref<AudioSource>() : *found;
}

void AudioSourcePool::CheckInUse() {
    std::erase_if(inuse, [this](Ref<AudioSource> source) {
        const bool finished = source && !source->IsPlaying();
        if (finished) audioSources.push_back(source);
        return finished;
    });
}

}  // namespace kavrel
