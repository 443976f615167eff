#pragma once

#include <vector>

#include "framework/states/NGameManager.h"
#include "platform/base/DateTime.h"

namespace kavrel::inline NarvLib {

/// Levels are numbered from 1, tries include the present one, and times are seconds.
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;
    virtual void OnSessionStart(int sessionNumber, TimeSpan timeOffline) = 0;
    virtual void OnSessionEnd(int sessionNumber, float sessionLength) = 0;
    virtual void OnLevelStart(int levelNumber, int tryAmount, int totalGameTime) = 0;
    virtual void OnLevelCompleted(int levelNumber, int tryAmount, float duration, int totalGameTime,
                                  int totalLevelTime) = 0;
    virtual void OnLevelFailed(int levelNumber, int tryAmount, float duration, int totalGameTime,
                               int totalLevelTime) = 0;
};

/// Counts sessions, and tells every handler in turn of sessions and levels.
class AnalyticManager final : public Component {
public:
    static void Describe(Type<AnalyticManager>& type);

    /// A handler that is a component may be destroyed while registered; any other must unregister first.
    void RegisterAnalyticsHandler(IAnalyticsHandler* handler);
    void UnregisterAnalyticsHandler(IAnalyticsHandler* handler);

private:
    struct Registration {
        IAnalyticsHandler* handler;
        Ref<Object> life;
    };

    void Wake() override;
    void OnApplicationPause(bool paused) override { paused ? OnSessionEnd() : OnSessionStart(); }
    void OnApplicationQuit() override { OnSessionEnd(); }

    void OnSessionStart();
    void OnSessionEnd();
    void OnStateChanged(NEGameState newState, NEGameState oldState);
    template <class Method, class... Figures>
    void Tell(Method method, Figures... figures);

    std::vector<Registration> m_analyticsHandlers;
    int m_lastSessionEndNumber = -1;
};

/// Writes the analytics to the log.
class AnalyticsDebugHandler final : public Component, public IAnalyticsHandler {
    void OnEnable() override;
    void OnDisable() override;

    void OnSessionStart(int sessionNumber, TimeSpan timeOffline) override;
    void OnSessionEnd(int sessionNumber, float sessionLength) override;
    void OnLevelStart(int levelNumber, int tryAmount, int totalGameTime) override;
    void OnLevelCompleted(int levelNumber, int tryAmount, float duration, int totalGameTime,
                          int totalLevelTime) override;
    void OnLevelFailed(int levelNumber, int tryAmount, float duration, int totalGameTime,
                       int totalLevelTime) override;
};

}  // namespace kavrel::inline NarvLib
