#pragma once

#include <memory>

#include "platform/assets/Asset.h"
#include "platform/scene/World.h"

namespace kavrel {

class Mixer;
struct AssetFile;
struct Wave;

/// A sound, from a WAV file.
class AudioClip final : public Asset {
public:
    static void Import(AudioClip& clip, const AssetFile& file);
    /// The sound of that name in assets/sounds ("explosion"), or empty.
    static Ref<AudioClip> Find(std::string_view name);
    /// Whether there is such a sound, without loading it. A missing one is an error naming it and `user`.
    static bool Require(std::string_view name, std::string_view user);

    float Seconds() const;

private:
    friend class Audio;
    std::shared_ptr<const Wave> m_wave;
};

/// Plays one clip at a time, in real time and from no direction. It stops when it is disabled.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    /// From the beginning. Without a clip, or while disabled, nothing plays.
    void Play();
    void Stop();
    /// Goes by the frames that have passed, so it is the same with a sound card and without.
    bool IsPlaying() const { return m_isPlaying; }

private:
    friend class Audio;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool m_isPlaying = false;
    float m_position = 0;
    float m_length = 0;
    uint64_t m_ticket = 0;
};

/// The listener, and the device behind it. There is no device, and so silence, until one is opened.
class Audio final : public System {
public:
    Audio();
    ~Audio() override;

    /// A machine without a sound card gets one line in the log.
    static void OpenSoundCard();
    /// Lets a test hear the mix.
    static Mixer& OpenLoopback();

    static float Volume() { return World::Get<Audio>().m_volume; }
    static void SetVolume(float volume);
    /// While paused, sounds keep their place and still count as playing.
    static bool IsPaused() { return World::Get<Audio>().m_paused; }
    static void SetPaused(bool paused);

    /// A sound that needs no source. An unknown name is logged.
    static void PlayOnce(std::string_view name, float volume = 1, float pitch = 1);

    void AfterUpdate() override;
    void Suspend() override;
    void Resume() override;

private:
    friend AudioSource;
    void Use(std::unique_ptr<Mixer> mixer);
    void ApplyListener();
    void Start(AudioSource& source);
    void Advance(AudioSource& source);

    std::unique_ptr<Mixer> m_mixer;
    std::vector<Ref<AudioSource>> m_playing;
    float m_volume = 1;
    bool m_paused = false;
    bool m_suspended = false;
};

}  // namespace kavrel
