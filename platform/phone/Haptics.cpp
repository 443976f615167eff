/*
 * Turns named and continuous haptics into one vibration with an end time and a strength. The end
 * is compared with the clock on reading, so nothing has to run each frame.
 */
#include "platform/phone/Haptics.h"

#include "platform/scene/Time.h"

namespace kavrel {
namespace {

struct Pulse {
    float seconds;
    float strength;
};

// By HapticType.
constexpr Pulse kPulses[] = {{0.02f, 0.2f}, {0.12f, 0.6f}, {0.16f, 0.7f}, {0.24f, 0.9f}, {0.02f, 0.3f},
                             {0.04f, 0.6f}, {0.08f, 1},    {0.02f, 1},    {0.08f, 0.3f}};

}  // namespace

void Vibrator::Vibrate(float seconds, float strength) {
    Vibrator& motor = World::Get<Vibrator>();
    motor.m_until = Time::RealNow() + seconds;
    motor.m_strength = Clamp01(strength);
    ++motor.m_count;
}

float Vibrator::Strength() {
    const Vibrator& motor = World::Get<Vibrator>();
    return Time::RealNow() < motor.m_until ? motor.m_strength : 0;
}

void Haptics::SetEnabled(bool enabled) {
    World::Get<Haptics>().m_enabled = enabled;
    // Ends whatever the motor is doing, including a vibration started directly through `Vibrator`.
    if (!enabled) StopContinuous();
}

void Haptics::Play(HapticType type) {
    const auto index = static_cast<size_t>(type);
    // `None` has index 9, just past the nine pulses, and so plays nothing.
    if (IsEnabled() && index < std::size(kPulses))
        Vibrator::Vibrate(kPulses[index].seconds, kPulses[index].strength);
}

void Haptics::PlayContinuous(float intensity, float, float seconds) {
    if (IsEnabled()) Vibrator::Vibrate(seconds, intensity);
}

}  // namespace kavrel
