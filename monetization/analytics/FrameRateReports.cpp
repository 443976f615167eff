/*
 * Measures the frame rate of each level and logs a summary in a debug build. PerformanceAnalytics
 * hears of levels from the analytics manager, and starts and stops the shared monitor. The monitor
 * gathers frames into window reports on its tape, which GetReport then sums up.
 */
#include "monetization/analytics/FrameRateReports.h"

#include <numeric>

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace kavrel {

namespace {

/// Sorts them as it goes.
FPSReport Summarise(std::vector<float>& rates) {
    const float sum = std::accumulate(rates.begin(), rates.end(), 0.0f);
    std::ranges::sort(rates);
    // Needs at least one rate. The sort puts the lowest first and the highest last; of ten rates,
    // the median is the sixth lowest.
    return {rates.front(), rates.back(), sum / rates.size(), rates[rates.size() / 2]};
}

}  // namespace

std::optional<FPSReport> FPSReport::MeanAggregate(std::span<const FPSReport> reports) {
    std::vector<float> means;
    for (const FPSReport& report : reports) means.push_back(report.meanFPS);
    // Windows with means of 58, 30 and 60 give min 30, max 60 and median 58, so a single slow
    // frame shows just through its window's mean.
    return means.empty() ? std::nullopt : std::optional(Summarise(means));
}

std::string FPSReport::ToString() const {
    return Format("FPSReport (min = {0}, max = {1}, mean = {2}, median = {3})", minFPS, maxFPS, meanFPS,
                  medianFPS);
}

FPSMonitor& FPSMonitor::AssertInstanceExists() {
    if (instance) return **instance;
    SceneObject& object = SceneObject::Create("__FPS_MONITOR__");
    object.MakePersistent();
    instance = object.AddComponent<FPSMonitor>();
    return **instance;
}

void FPSMonitor::StartRecording() {
    FPSMonitor& monitor = AssertInstanceExists();
    // Both are cleared, so a half-filled window of an earlier recording does not run into this
    // one.
    monitor.tape.clear();
    monitor.frames.clear();
    monitor.SetEnabled(true);
}

void FPSMonitor::Update() {
    frames.push_back(1 / Time::RealDelta());
    // An unfinished window is not on the tape, so a recording of fewer than ten frames has no
    // report.
    if (frames.size() < SLIDING_WINDOW) return;
    tape.push_back(Summarise(frames));
    frames.clear();
}

void AnalyticsListener::OnEnable() {
    SingletonHelper::Get<AnalyticManager>()->RegisterAnalyticsHandler(this);
}

void AnalyticsListener::OnDisable() {
    if (const auto manager = SingletonHelper::Get<AnalyticManager>())
        manager->UnregisterAnalyticsHandler(this);
}

void GAHandler::OnSessionStart(int sessionNumber, TimeSpan) {
    if (sessionNumber == 1) Log::Info("First session");
}

void PerformanceAnalytics::StopAndSendEvent(int level) {
    FPSMonitor::StopRecording();
    if (const auto report = FPSMonitor::GetReport(); report && Application::IsDebugBuild()) {
        Log::Info("[PERFORMANCE ANALYTICS] Sending FPS report for level {} : {}", level, report->ToString());
    }
}

}  // namespace kavrel
