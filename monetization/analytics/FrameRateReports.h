#pragma once

#include <optional>
#include <span>

#include "framework/analytics/AnalyticManager.h"
#include "platform/scene/World.h"

namespace kavrel {

struct FPSReport {
    float minFPS = 0;
    float maxFPS = 0;
    float meanFPS = 0;
    float medianFPS = 0;

    /// Over the reports' means. Nothing when there are none.
    static std::optional<FPSReport> MeanAggregate(std::span<const FPSReport> reports);
    std::string ToString() const;
};

/// Records the frame rate, in windows of ten frames.
class FPSMonitor final : public Component {
public:
    static void StartRecording();
    static void StopRecording() { AssertInstanceExists().SetEnabled(false); }
    /// Of the latest recording.
    static std::optional<FPSReport> GetReport() {
        return FPSReport::MeanAggregate(AssertInstanceExists().tape);
    }

private:
    static constexpr size_t SLIDING_WINDOW = 10;

    static FPSMonitor& AssertInstanceExists();
    void Update() override;

    static inline WorldLocal<Ref<FPSMonitor>> instance;
    std::vector<FPSReport> tape;
    std::vector<float> frames;
};

/// Hears the framework's analytics while it is enabled, and by default ignores them.
class AnalyticsListener : public Component, public IAnalyticsHandler {
    void OnEnable() override;
    void OnDisable() override;

    void OnSessionStart(int, TimeSpan) override {}
    void OnSessionEnd(int, float) override {}
    void OnLevelStart(int, int, int) override {}
    void OnLevelCompleted(int, int, float, int, int) override {}
    void OnLevelFailed(int, int, float, int, int) override {}
};

class GAHandler final : public AnalyticsListener {
    void OnSessionStart(int sessionNumber, TimeSpan) override;
};

/// Measures each level's frame rate, and in a debug build logs it.
class PerformanceAnalytics final : public AnalyticsListener {
    void OnLevelStart(int, int, int) override { FPSMonitor::StartRecording(); }
    void OnLevelCompleted(int levelNumber, int, float, int, int) override { StopAndSendEvent(levelNumber); }
    void OnLevelFailed(int levelNumber, int, float, int, int) override { StopAndSendEvent(levelNumber); }
    static void StopAndSendEvent(int level);
};

}  // namespace kavrel
