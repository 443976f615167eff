#pragma once

#include "platform/scene/World.h"

namespace kavrel {

/// The vibration motor. A desktop has none to turn, so this only keeps what it would be doing.
class Vibrator final : public System {
public:
    /// Replaces the vibration in progress. `strength` is in [0, 1].
    static void Vibrate(float seconds, float strength);
    static void Cancel() { World::Get<Vibrator>().m_until = 0; }
    /// 0 while it rests.
    static float Strength();
    /// Vibrations started so far.
    static int Count() { return World::Get<Vibrator>().m_count; }

private:
    double m_until = 0;
    float m_strength = 0;
    int m_count = 0;
};

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

/// Named vibrations, behind one switch.
class Haptics final : public System {
public:
    static bool IsEnabled() { return World::Get<Haptics>().m_enabled; }
    /// Switching off also ends a continuous vibration.
    static void SetEnabled(bool enabled);

    static void Play(HapticType type);
    /// A motor has no sharpness, so only the intensity is felt.
    static void PlayContinuous(float intensity, float sharpness, float seconds);
    static void StopContinuous() { Vibrator::Cancel(); }

private:
    bool m_enabled = true;
};

}  // namespace kavrel
