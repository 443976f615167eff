/*
 * Judges whether the device is slow, in two separate ways with separate stored results.
 * CheckDevice draws a mesh repeatedly after the camera has rendered, turns draws and time into a
 * score, and stores the verdict once enough frames are measured. DeviceDetection looks only at the
 * Android API level and keeps its first answer.
 */
#include "meta/startup/CheckDevice.h"

#include <chrono>

#include "platform/base/Log.h"
#include "platform/java/Java.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/storage/UserFolder.h"

namespace kavrel {
namespace {

constexpr const char* kInitializedKey = "CheckDevice_IsInitialized";
constexpr const char* kLowQualityKey = "CheckDevice_IsLowQuality";
constexpr const char* kLowDeviceKey = "lowDeviceInPrefs";

constexpr float kLowestGoodScore = 80;
constexpr int kDrawsPerBatch = 100;
constexpr int kMostBatches = 1000;
constexpr int kMillisecondsPerFrame = 16;
constexpr int kFrames = 10;
constexpr int kOldestGoodApiLevel = 29;

}  // namespace

void CheckDevice::Describe(Type<CheckDevice>& type) {
    type.Field("mesh", &CheckDevice::mesh)
        .Field("mat", &CheckDevice::mat)
        .Field("TestScore", &CheckDevice::TestScore);
}

bool CheckDevice::IsLowQuality() { return Preferences::GetInt(kLowQualityKey, 1) == 1; }
bool CheckDevice::IsInitialized() { return Preferences::Has(kInitializedKey); }

// Also marks the check as initialized, which is what LoadingScene_ waits for before it loads the
// main scene.
void CheckDevice::StoreVerdict(bool lowQuality) {
    Preferences::SetInt(kInitializedKey, 1);
    Preferences::SetInt(kLowQualityKey, lowQuality);
}

void CheckDevice::OnTestEnd() const {
    // A score of exactly 80 still passes.
    const bool slow = TestScore < kLowestGoodScore;
    if (slow) Time::SetTargetFrameRate(30);
    StoreVerdict(slow);
}

void CheckDevice::Wake() {
    Owner().GetComponent<Camera>()->OnPostRender.Add(this, &CheckDevice::OnPostRender);
    // Without a window nothing would be drawn, and every machine would seem fast.
    World::Get<Rendering>().RequestPixels();
    m_drawing = true;
}

void CheckDevice::StopDrawing() {
    // Clearing the flag while testing it releases the pixels once, though both the end of the test
    // and OnDestroy call this.
    if (std::exchange(m_drawing, false)) World::Get<Rendering>().ReleasePixels();
}

void CheckDevice::OnPostRender() {
    if (_State == State::Done) return;
    // The first render only switches the state and logs, so measuring starts with the second.
    if (std::exchange(_State, State::Measuring) == State::NotStarted) {
        return Log::Info("Performance\u00A0test\u00A0begin----------------");
    }
    MeasureFrame();
    if (++_FrameCount <= kFrames) return;
    Log::Info("Performance\u00A0test\u00A0draw\u00A0mesh\u00A0time(MS):\u00A0{0},\u00A0draw\u00A0times:"
              "\u00A0{1},\u00A0score:\u00A0{2}",
              _TotalDrawMilliseconds / kFrames, _TotalDrawTimes / kFrames, TestScore);
    _State = State::Done;
    StopDrawing();
    OnTestEnd();
}

// Each batch counts the frame's running total, not its own time: the threshold is set for that measure.
void CheckDevice::MeasureFrame() {
    using Clock = std::chrono::steady_clock;
    Rendering& rendering = World::Get<Rendering>();
    const Matrix4 outOfSight = PoseMatrix({0, 0, -10000}, kNoRotation, kOne);
    const Clock::time_point start = Clock::now();
    int64_t sum = 0;
    // The batch cap ends the loop when draws are too quick to register: elapsed time is cut to
    // whole milliseconds, so early batches may add 0. If every batch takes 2 ms, the sum runs 2,
    // 6, 12, 20 and the loop stops after 400 draws, a score of 20.
    for (int batch = 0; batch < kMostBatches && sum <= kMillisecondsPerFrame; ++batch) {
        for (int draw = 0; draw < kDrawsPerBatch; ++draw) rendering.DrawNow(*mesh, *mat, outOfSight);
        _TotalDrawTimes += kDrawsPerBatch;
        sum += std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    }
    _TotalDrawMilliseconds += sum;
    // No measurable time at all counts as infinitely fast, which also avoids dividing by zero.
    TestScore = _TotalDrawMilliseconds > 0
                    ? static_cast<float>(_TotalDrawTimes) / static_cast<float>(_TotalDrawMilliseconds)
                    : kInfinity;
}

bool DeviceDetection::IsLowDevice() {
    // The level is read once and the result kept, so a later system update does not change the
    // answer. Level 28 is stored as low, 29 as good.
    if (!Preferences::Has(kLowDeviceKey)) {
        const int level = Java::Class("android.os.Build$VERSION").Get("SDK_INT").As<int>();
        Log::Info("getSDKInt :{}", level);
        Preferences::SetInt(kLowDeviceKey, level < kOldestGoodApiLevel);
    }
    return Preferences::GetInt(kLowDeviceKey) == 1;
}

}  // namespace kavrel
