/*
 * Plays short impacts and lasting vibrations on the phone's vibrator. An impact goes straight
 * through HapticEngine to the device. Lasting ones first meet in a shared mix, where PlayMix
 * blends all that are active into a single request, which HapticEngine remembers and passes on.
 * The engine and the mix are each kept per world. HapticEngine::Setup has to run before any call
 * that reaches the device, because Engine::Device throws until then.
 */
#include "kit/phone/Haptics.h"

#include "kit/core/UniversalUpdater.h"
#include "kit/data/Data.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/java/Java.h"
#include "platform/phone/Device.h"
#include "platform/scene/Type.h"

namespace kavrel::Lanthorn {
namespace Internal::Telvor {
namespace {

// Holds the opposite of `_silent`; when absent, the haptics are on.
constexpr const char* kSwitchKey = "haptic_on";
constexpr int kFirstLevelWithEffects = 26;
// A lasting vibration is sent as a one-shot of 30 seconds, which StopContinuous cuts short.
constexpr int64_t kContinuousMilliseconds = 30000;

struct Request {
    float intensity;
    float sharpness;
};

struct Engine : System {
    std::unique_ptr<IHapticDevice> hapticDevice;
    bool _silent = false;
    std::optional<Request> continuous;

    IHapticDevice& Device() const {
        if (!hapticDevice) throw std::logic_error("The haptics have not been set up.");
        return *hapticDevice;
    }
};

Engine& TheEngine() { return World::Get<Engine>(); }

/// The three characters after the first dash: "Android OS 10 / API-29 (...)".
int ApiLevel(std::string_view system) {
    const size_t dash = system.find('-');
    // Text without a dash, or with no number after it, gives 0. That is below 26, so Play does
    // nothing.
    return dash == system.npos ? 0 : ParseNumber<int>(system.substr(dash + 1, 3)).value_or(0);
}

}  // namespace

// A Java side without Android's classes has no vibrator, which must not stop the boot.
AndroidHapticDevice::AndroidHapticDevice()
    : sdkVersion(ApiLevel(Device::OperatingSystem())),
      vibrationEffectClass(Java::FindClass("android.os.VibrationEffect")) {
    // Leaves `androidVibrator` empty, which Play and StopContinuous check before each call.
    if (!vibrationEffectClass) return;
    androidVibrator =
        Java::CurrentActivity().Call("getSystemService", {std::string("vibrator")}).As<JavaObject>();
}

void AndroidHapticDevice::Play(int64_t milliseconds, float amplitude) {
    // VibrationEffect exists from API level 26 and takes amplitudes from 1 to 255, so a strength
    // of 0 must not reach it. A strength of 0.25 becomes 64.
    if (amplitude == 0 || sdkVersion < kFirstLevelWithEffects || !androidVibrator) return;
    androidVibrator.Call(
        "vibrate", {vibrationEffectClass.Call("createOneShot", {milliseconds, RoundToInt(amplitude * 255)})});
}

void AndroidHapticDevice::PlayImpact(float intensity, float sharpness) {
    // Sharpness turns into brevity: 0 lasts 30 ms, 0.8 lasts 10 ms and 1 lasts 5 ms.
    Play(30 - int64_t{RoundToInt(sharpness * 25)}, intensity);
}

void AndroidHapticDevice::StartContinuous(float intensity, float) {
    Play(kContinuousMilliseconds, intensity);
}

// Cancels the running one-shot and sends a new one, so the 30 seconds begin again.
void AndroidHapticDevice::UpdateContinuous(float intensity, float sharpness) {
    StopContinuous();
    StartContinuous(intensity, sharpness);
}

void AndroidHapticDevice::StopContinuous() {
    if (androidVibrator) androidVibrator.Call("cancel");
}

void HapticEngine::Setup() {
    auto device = std::make_unique<AndroidHapticDevice>();
    Engine& engine = TheEngine();
    engine.hapticDevice = std::move(device);
    // The switch is read before the device is enabled, since the device is enabled only while not
    // silent. SetSilent and OnExit keep to the same rule.
    engine._silent = !Data::Get(kSwitchKey, true);
    if (!engine._silent) engine.Device().Enable();
    Application::OnQuitting().Add(OnExit);
}

void HapticEngine::OnExit() {
    StopContinuous();
    if (!IsSilent()) TheEngine().Device().Disable();
}

bool HapticEngine::IsSilent() { return TheEngine()._silent; }

// Calls the device directly, because HapticEngine::StopContinuous would also forget the request
// that has to resume later. The device is stopped before it is disabled, and enabled before it is
// started.
void HapticEngine::SetSilent(bool silent) {
    Engine& engine = TheEngine();
    if (silent == engine._silent) return;
    if (silent) {
        if (engine.continuous) engine.Device().StopContinuous();
        engine.Device().Disable();
    } else {
        engine.Device().Enable();
        if (engine.continuous)
            engine.Device().StartContinuous(engine.continuous->intensity, engine.continuous->sharpness);
    }
    // Changed last, so an exception from the device leaves both the flag and the stored switch as
    // they were.
    engine._silent = silent;
    Data::Set(kSwitchKey, !silent);
}

// An impact asked for while silent is dropped, not kept for later.
void HapticEngine::PlayImpact(float intensity, float sharpness) {
    if (!IsSilent()) TheEngine().Device().PlayImpact(intensity, sharpness);
}

void HapticEngine::StartContinuous(float intensity, float sharpness) {
    Engine& engine = TheEngine();
    // Stored before the silent check, so that a request made in silence is there to resume. The
    // old value tells a start from a change.
    const bool wasRequested = std::exchange(engine.continuous, Request{intensity, sharpness}).has_value();
    if (engine._silent) return;
    wasRequested ? engine.Device().UpdateContinuous(intensity, sharpness)
                 : engine.Device().StartContinuous(intensity, sharpness);
}

void HapticEngine::StopContinuous() {
    Engine& engine = TheEngine();
    // The request is cleared even while silent, so it does not come back when the sound of the
    // switch returns.
    if (std::exchange(engine.continuous, {}) && !engine._silent) engine.Device().StopContinuous();
}

}  // namespace Internal::Telvor

namespace {

using Internal::Telvor::HapticEngine;

// Holds bare pointers, each at most once, to haptics that play with an intensity above 0. Their
// destructor takes them out.
struct Mix {
    std::vector<const ContinuousHaptic*> activeHaptics;
    bool needsUpdate = false;
};

WorldLocal<Mix> mix;

// Needs a haptic in the list, since `total` is a divisor. Intensities of 0.75 and 0.25 with
// sharpnesses of 0.2 and 1 add up to 1, which plays at strength 0.5 and sharpness 0.4.
void PlayMix() {
    float total = 0;
    float weightedSharpness = 0;
    for (const ContinuousHaptic* haptic : mix->activeHaptics) {
        total += haptic->intensity();
        weightedSharpness += haptic->intensity() * haptic->sharpness();
    }
    // The arc tangent keeps any number of them below full strength.
    HapticEngine::StartContinuous(2 / kPi * std::atan(total), weightedSharpness / total);
}

void InternalUpdate() {
    if (std::exchange(mix->needsUpdate, false)) PlayMix();
}

}  // namespace

void Haptic::Describe(Type<Haptic>& type) {
    type.Field("intensity", &Haptic::intensity).Field("sharpness", &Haptic::sharpness);
}

ContinuousHaptic::~ContinuousHaptic() {
    // An exception that left a destructor would end the program, so it is logged here.
    try {
        if (World::Exists()) Stop();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}

void ContinuousHaptic::Play() {
    // At intensity 0 the haptic counts as playing but stays out of the mix, until SetIntensity
    // raises it.
    if (!std::exchange(isPlaying, true) && _intensity > 0) UpdateMix();
}

void ContinuousHaptic::Stop() {
    if (std::exchange(isPlaying, false) && _intensity > 0) UpdateMix();
}

void ContinuousHaptic::SetIntensity(float value) {
    // Compares clamped values, so going from 1 to 1.5 changes nothing.
    if (std::exchange(_intensity, Clamp01(value)) != Clamp01(value) && isPlaying) UpdateMix();
}

void ContinuousHaptic::SetSharpness(float value) {
    if (std::exchange(_sharpness, Clamp01(value)) != Clamp01(value) && isPlaying) UpdateMix();
}

void ContinuousHaptic::UpdateMix() {
    std::vector<const ContinuousHaptic*>& active = mix->activeHaptics;
    const bool wasQuiet = active.empty();
    std::erase(active, this);
    if (isPlaying && _intensity > 0) active.push_back(this);
    // A change within a sounding mix waits for InternalUpdate. When the last haptic leaves, this
    // also drops a waiting update, which would otherwise find an empty list.
    mix->needsUpdate = !wasQuiet && !active.empty();
    if (wasQuiet == active.empty()) return;
    // The first to join plays at once and the last to leave stops at once. The update listener is
    // there only between the two.
    if (wasQuiet) {
        UniversalUpdater::update->Add(InternalUpdate);
        PlayMix();
    } else {
        UniversalUpdater::update->Remove(InternalUpdate);
        HapticEngine::StopContinuous();
    }
}

}  // namespace kavrel::Lanthorn
