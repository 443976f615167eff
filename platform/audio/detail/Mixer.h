#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "platform/audio/detail/Wave.h"

namespace kavrel {

/// An open sound device and its voices. Only one may exist at a time.
class Mixer {
public:
    /// Names one playing of a sound. It goes stale, harmlessly, once its voice plays something else.
    using Ticket = uint64_t;
    struct Tone {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool operator==(const Tone&) const = default;
    };
    static constexpr int kLoopbackRate = 44100;

    /// Null when there is no sound card.
    static std::unique_ptr<Mixer> OpenSoundCard();
    /// A device that plays only into Render.
    static std::unique_ptr<Mixer> OpenLoopback();
    ~Mixer();

    /// With every voice busy, the oldest sound that is not a loop gives way.
    Ticket Play(const std::shared_ptr<const Wave>& wave, Tone tone);
    void Adjust(Ticket ticket, Tone tone);
    void Stop(Ticket ticket);
    void SetVolume(float volume);
    void SetPaused(bool paused);
    /// Mixes the next mono samples of a loopback device.
    void Render(std::span<float> samples);

private:
    struct Voice {
        unsigned source = 0;
        Ticket ticket = 0;
        bool loop = false;
    };

    struct Device;

    explicit Mixer(std::unique_ptr<Device> device);
    static std::unique_ptr<Mixer> Open(Device device, const int* attributes);
    Voice* Find(Ticket ticket);
    Voice& FreeVoice();
    unsigned BufferOf(const std::shared_ptr<const Wave>& wave);

    std::unique_ptr<Device> m_device;
    std::array<Voice, 48> m_voices;
    std::unordered_map<std::shared_ptr<const Wave>, unsigned> m_buffers;
    Ticket m_lastTicket = 0;
    bool m_paused = false;
};

}  // namespace kavrel
