/*
 * Measures the frame rate in windows of as many frames as the target rate, and separately counts
 * frames over a recorded span. While the display is on, each update feeds a running minimum, sum
 * and maximum; when the frame index has wrapped to 0, the next update moves them into the strings
 * that the GUI draws until another window is full.
 */
#include "framework/debug/Performance.h"

#include "framework/core/NarvLibSettings.h"
#include "framework/debug/BetterGUI.h"
#include "platform/base/Format.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

void PerformanceDebugger::Describe(Type<PerformanceDebugger>& type) {
    type.Field("m_lastMinFPS", &PerformanceDebugger::m_lastMinFPS)
        .Field("m_lastAvgFPS", &PerformanceDebugger::m_lastAvgFPS)
        .Field("m_lastMaxFPS", &PerformanceDebugger::m_lastMaxFPS)
        .Property(
            "DisplayFPS", [](PerformanceDebugger&) { return *DisplayFPS; },
            [](PerformanceDebugger&, bool on) { DisplayFPS = on; });
}

void PerformanceDebugger::Wake() { Time::SetTargetFrameRate(NarvLibSettings::Load()->m_targetFPS); }

void PerformanceDebugger::Update() {
    if (!DisplayFPS) return;
    // The first call publishes the initial zeros, so the labels read zero until one window is
    // complete.
    if (m_currentFPSIndex == 0) StartWindow();

    // The floor of 1 keeps the division and the modulo below valid when the target is zero or
    // negative.
    const int frames = std::max(Time::TargetFrameRate(), 1);
    const float fps = 1 / Time::RealDelta();
    m_minFPS = std::min(m_minFPS, fps);
    m_maxFPS = std::max(m_maxFPS, fps);
    // Each frame adds its share, so the sum ends as the mean: at a target of 60, sixty frames of
    // 30 FPS add 0.5 each and reach 30.
    m_avgFPS += fps / frames;
    m_currentFPSIndex = (m_currentFPSIndex + 1) % frames;
}

void PerformanceDebugger::StartWindow() {
    // The infinities left behind make the first frame of the new window replace both extremes.
    m_lastMinFPS = Format("{0:N2}", std::exchange(m_minFPS, kInfinity));
    m_lastAvgFPS = Format("{0:N2}", std::exchange(m_avgFPS, 0));
    m_lastMaxFPS = Format("{0:N2}", std::exchange(m_maxFPS, -kInfinity));
}

void PerformanceDebugger::DrawDebugGui() {
    if (!DisplayFPS) return;
    const BetterGUI scaled;
    BetterGUI::Label({0, 0, 100, 24}, m_lastAvgFPS);
    BetterGUI::Label({0, 16, 100, 24}, m_lastMinFPS);
    BetterGUI::Label({0, 32, 100, 24}, m_lastMaxFPS);
}

void PerformanceReporter::StartRecording() {
    m_frameCount = 0;
    m_startTime = Time::Now();
    m_started = true;
}

PerformanceReporter::Report PerformanceReporter::StopRecording() {
    m_started = false;
    const auto duration = static_cast<float>(Time::Now() - m_startTime);
    return {duration, m_frameCount / duration};
}

}  // namespace kavrel::inline NarvLib
