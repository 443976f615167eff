#include "platform/audio/Audio.h"

#include <cstdlib>

#include "platform/assets/Assets.h"
#include "platform/audio/detail/Mixer.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace kavrel {
namespace {

constexpr float kLowestPitch = 0.01f;

Mixer::Tone ToneOf(const AudioSource& source) {
    return {source.mute ? 0 : Clamp01(source.volume), std::max(source.pitch, kLowestPitch), source.loop};
}

}  // namespace

void AudioClip::Import(AudioClip& clip, const AssetFile& file) {
    clip.m_wave = std::make_shared<Wave>(Wave::Decode(file.ReadAll()));
}

Ref<AudioClip> AudioClip::Find(std::string_view name) {
    return Assets::Find<AudioClip>(fmt::format("sounds/{}.wav", name));
}

bool AudioClip::Require(std::string_view name, std::string_view user) {
    const std::string path = fmt::format("sounds/{}.wav", name);
    if (Assets::Exists(path)) return true;
    Log::Error("{}: there is no sound \"{}\" ({})", user, name, path);
    return false;
}

float AudioClip::Seconds() const { return m_wave->Seconds(); }

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    Stop();
    if (clip && IsActiveAndEnabled()) World::Get<Audio>().Start(*this);
}

void AudioSource::Stop() {
    if (m_ticket != 0) World::Get<Audio>().m_mixer->Stop(std::exchange(m_ticket, 0));
    m_isPlaying = false;
}

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::OpenSoundCard() {
    // We say so ourselves, once; left alone, the library complains for each of its back ends.
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/false);
    std::unique_ptr<Mixer> mixer = Mixer::OpenSoundCard();
    if (!mixer) return Log::Warning("There is no sound card, so the game is silent");
    World::Get<Audio>().Use(std::move(mixer));
}

Mixer& Audio::OpenLoopback() {
    std::unique_ptr<Mixer> mixer = Mixer::OpenLoopback();
    if (!mixer) throw std::runtime_error("There is no loopback device");
    World::Get<Audio>().Use(std::move(mixer));
    return *World::Get<Audio>().m_mixer;
}

void Audio::Use(std::unique_ptr<Mixer> mixer) {
    m_mixer = std::move(mixer);
    ApplyListener();
}

void Audio::SetVolume(float volume) {
    World::Get<Audio>().m_volume = Clamp01(volume);
    World::Get<Audio>().ApplyListener();
}

void Audio::SetPaused(bool paused) {
    World::Get<Audio>().m_paused = paused;
    World::Get<Audio>().ApplyListener();
}

void Audio::Suspend() {
    m_suspended = true;
    ApplyListener();
}

void Audio::Resume() {
    m_suspended = false;
    ApplyListener();
}

void Audio::ApplyListener() {
    if (!m_mixer) return;
    m_mixer->SetVolume(m_volume);
    m_mixer->SetPaused(m_paused || m_suspended);
}

void Audio::PlayOnce(std::string_view name, float volume, float pitch) {
    const Ref<AudioClip> clip = AudioClip::Find(name);
    if (!clip) return Log::Warning("There is no sound \"{}\"", name);
    if (Mixer* mixer = World::Get<Audio>().m_mixer.get()) {
        mixer->Play(clip->m_wave, {Clamp01(volume), std::max(pitch, kLowestPitch)});
    }
}

void Audio::Start(AudioSource& source) {
    source.m_isPlaying = true;
    source.m_position = 0;
    source.m_length = source.clip->Seconds();
    if (m_mixer) source.m_ticket = m_mixer->Play(source.clip->m_wave, ToneOf(source));
    if (!std::ranges::count(m_playing, Ref(source))) m_playing.emplace_back(source);
}

void Audio::AfterUpdate() {
    for (const Ref<AudioSource> source : m_playing) {
        if (source && source->m_isPlaying) Advance(*source);
    }
    std::erase_if(m_playing, [](Ref<AudioSource> source) { return !source || !source->m_isPlaying; });
}

// The voice is left to end by itself, so a sound is never cut short by the frames running ahead of it.
void Audio::Advance(AudioSource& source) {
    const Mixer::Tone tone = ToneOf(source);
    if (m_mixer) m_mixer->Adjust(source.m_ticket, tone);
    if (m_paused || m_suspended) return;

    source.m_position += Time::RealDelta() * tone.pitch;
    if (source.m_position < source.m_length) return;
    source.m_isPlaying = source.loop && source.m_length > 0;
    if (source.m_isPlaying) source.m_position = Repeat(source.m_position, source.m_length);
}

}  // namespace kavrel
