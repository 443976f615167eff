#include "platform/audio/detail/Mixer.h"

#include <algorithm>
#include <tuple>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace kavrel {
namespace {

int StateOf(unsigned source) {
    int state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

struct Mixer::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<Mixer> Mixer::OpenSoundCard() { return Open({alcOpenDevice(nullptr)}, nullptr); }

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    constexpr int kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_MONO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   kLoopbackRate,
                                   0};
    return Open({alcLoopbackOpenDeviceSOFT(nullptr)}, kAttributes);
}

std::unique_ptr<Mixer> Mixer::Open(Device device, const int* attributes) {
    if (!device.handle) return nullptr;
    device.context = alcCreateContext(device.handle, attributes);
    if (device.context) return std::unique_ptr<Mixer>(new Mixer(std::make_unique<Device>(device)));
    alcCloseDevice(device.handle);
    return nullptr;
}

Mixer::Mixer(std::unique_ptr<Device> device) : m_device(std::move(device)) {
    alcMakeContextCurrent(m_device->context);
    for (Voice& voice : m_voices) alGenSources(1, &voice.source);
}

Mixer::~Mixer() {
    for (Voice& voice : m_voices) alDeleteSources(1, &voice.source);
    for (const auto& [wave, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_device->context);
    alcCloseDevice(m_device->handle);
}

Mixer::Ticket Mixer::Play(const std::shared_ptr<const Wave>& wave, Tone tone) {
    Voice& voice = FreeVoice();
    voice.ticket = ++m_lastTicket;
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, BufferOf(wave));
    Adjust(voice.ticket, tone);
    alSourcePlay(voice.source);
    if (m_paused) alSourcePause(voice.source);
    return voice.ticket;
}

void Mixer::Adjust(Ticket ticket, Tone tone) {
    Voice* voice = Find(ticket);
    if (!voice) return;
    voice->loop = tone.loop;
    alSourcef(voice->source, AL_GAIN, tone.volume);
    alSourcef(voice->source, AL_PITCH, tone.pitch);
    alSourcei(voice->source, AL_LOOPING, tone.loop);
}

void Mixer::Stop(Ticket ticket) {
    if (const Voice* voice = Find(ticket)) alSourceStop(voice->source);
}

void Mixer::SetVolume(float volume) { alListenerf(AL_GAIN, volume); }

void Mixer::SetPaused(bool paused) {
    m_paused = paused;
    for (const Voice& voice : m_voices) {
        if (paused) {
            alSourcePause(voice.source);
        } else if (StateOf(voice.source) == AL_PAUSED) {
            alSourcePlay(voice.source);
        }
    }
}

void Mixer::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(m_device->handle, samples.data(), samples.size());
}

Mixer::Voice* Mixer::Find(Ticket ticket) {
    const auto found = std::ranges::find(m_voices, ticket, &Voice::ticket);
    return ticket == 0 || found == m_voices.end() ? nullptr : &*found;
}

Mixer::Voice& Mixer::FreeVoice() {
    return *std::ranges::min_element(m_voices, {}, [](const Voice& voice) {
        const int state = StateOf(voice.source);
        const bool isBusy = state == AL_PLAYING || state == AL_PAUSED;
        return std::tuple(isBusy, isBusy && voice.loop, voice.ticket);
    });
}

unsigned Mixer::BufferOf(const std::shared_ptr<const Wave>& wave) {
    unsigned& buffer = m_buffers[wave];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, wave->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     wave->samples.data(), wave->samples.size() * sizeof(int16_t), wave->sampleRate);
    }
    return buffer;
}

}  // namespace kavrel
