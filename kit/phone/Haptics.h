#pragma once

#include <memory>

#include "platform/java/JavaObject.h"

namespace kavrel {

template <class T>
class Type;

namespace Lanthorn {
namespace Internal::Telvor {

class IHapticDevice {
public:
    virtual ~IHapticDevice() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void PlayImpact(float intensity, float sharpness) = 0;
    virtual void StartContinuous(float intensity, float sharpness) = 0;
    virtual void UpdateContinuous(float intensity, float sharpness) = 0;
    virtual void StopContinuous() = 0;
};

/// The vibrator service. It is still below API level 26, or when the level is unknown.
class AndroidHapticDevice final : public IHapticDevice {
public:
    AndroidHapticDevice();

    void Enable() override {}
    void Disable() override {}
    void PlayImpact(float intensity, float sharpness) override;
    void StartContinuous(float intensity, float sharpness) override;
    void UpdateContinuous(float intensity, float sharpness) override;
    void StopContinuous() override;

private:
    void Play(int64_t milliseconds, float amplitude);

    int sdkVersion = 0;
    JavaObject vibrationEffectClass;
    JavaObject androidVibrator;
};

/// The kit's way to the haptic device, behind a silent switch that the data store keeps.
class HapticEngine {
public:
    static void Setup();

    static bool IsSilent();
    /// A continuous vibration stays requested while silent, and resumes afterwards.
    static void SetSilent(bool silent);

    static void PlayImpact(float intensity, float sharpness);
    /// Either one starts a vibration when none is requested, and changes it otherwise.
    static void StartContinuous(float intensity, float sharpness);
    static void UpdateContinuous(float intensity, float sharpness) { StartContinuous(intensity, sharpness); }
    static void StopContinuous();

private:
    static void OnExit();
};

}  // namespace Internal::Telvor

/// A short impact.
struct Haptic {
    static void Describe(Type<Haptic>& type);

    float intensity = 0;
    float sharpness = 0.5f;

    void Play() const { Internal::Telvor::HapticEngine::PlayImpact(intensity, sharpness); }
};

/// A lasting vibration. All that play are mixed into one, which changes at most once a frame.
class ContinuousHaptic {
public:
    explicit ContinuousHaptic(float intensity, float sharpness = 0.5f)
        : _intensity(intensity), _sharpness(sharpness) {}
    ContinuousHaptic(const ContinuousHaptic&) = delete;
    ~ContinuousHaptic();

    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    float intensity() const { return _intensity; }
    float sharpness() const { return _sharpness; }
    /// Both clamp to [0, 1].
    void SetIntensity(float value);
    void SetSharpness(float value);

private:
    /// Joins or leaves the mix, or has it worked out anew.
    void UpdateMix();

    float _intensity;
    float _sharpness;
    bool isPlaying = false;
};

}  // namespace Lanthorn
}  // namespace kavrel
