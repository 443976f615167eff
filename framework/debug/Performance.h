#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace kavrel::inline NarvLib {

/// Sets the frame rate, and can show what it really is, over windows of one second's worth of frames.
class PerformanceDebugger final : public Component {
public:
    static void Describe(Type<PerformanceDebugger>& type);

    static inline WorldLocal<bool> DisplayFPS{false};

private:
    void Wake() override;
    void Update() override;
    void DrawDebugGui() override;
    void StartWindow();

    float m_minFPS = 0;
    float m_avgFPS = 0;
    float m_maxFPS = 0;
    std::string m_lastMinFPS;
    std::string m_lastAvgFPS;
    std::string m_lastMaxFPS;
    int m_currentFPSIndex = 0;
};

/// Counts the frames between a start and a stop, in game time.
class PerformanceReporter final : public Component {
public:
    struct Report {
        float duration = 0;
        float avgFPS = 0;
    };

    void StartRecording();
    Report StopRecording();
    bool IsRecording() const { return m_started; }

private:
    void Update() override { m_frameCount += m_started; }

    int m_frameCount = 0;
    double m_startTime = 0;
    bool m_started = false;
};

/// Takes requests for markers in the world. A shipped game draws none of them.
class GizmosHelper final : public Component {
public:
    static void AddSphere(Vector3 /*position*/, float /*radius*/, Color, float /*duration*/) {}
    static void AddBox(Vector3 /*position*/, Vector3 /*size*/, Color, float /*duration*/) {}
    static void AddText(Vector3 /*position*/, std::string_view /*text*/, Color, float /*duration*/) {}
    static void AddLineTo(Vector3 /*startPos*/, Vector3 /*endPos*/, Color, float /*duration*/) {}
    static void AddLine(Vector3 /*startPos*/, Vector3 /*direction*/, Color, float /*duration*/) {}
};

}  // namespace kavrel::inline NarvLib
