/*
 * Turns pauses, quits and game state changes into session and level events for the registered
 * handlers. The figures come from the save record, the save manager and the game manager, and Tell
 * passes them to each living handler. AnalyticsDebugHandler is one such handler: it registers
 * while enabled and writes what it hears to the log.
 */
#include "framework/analytics/AnalyticManager.h"

#include "framework/save/SaveManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

namespace {

template <class... Figures>
void Report(std::string_view pattern, Figures... figures) {
    Log::Write(Severity::Info, Format(pattern, figures...));
}

}  // namespace

// Lower orders wake earlier, so this falls after NarvLibAnchor at -10000 and before NGameplayCore
// at -50.
void AnalyticManager::Describe(Type<AnalyticManager>& type) { type.WakeOrder(-9000); }

void AnalyticManager::Wake() {
    SingletonHelper::InitSingleton<AnalyticManager>(this);
    // The game manager must be in its slot by now, since the result is used unchecked.
    SingletonHelper::Get<NGameManager>()->OnStateChanged.Add(this, &AnalyticManager::OnStateChanged);
}

void AnalyticManager::RegisterAnalyticsHandler(IAnalyticsHandler* handler) {
    // The cast gives null for a handler that is not an Object. Its life is then empty and can't
    // show its end, which is why such a handler has to unregister. A handler registered twice is
    // told twice.
    m_analyticsHandlers.push_back({handler, dynamic_cast<Object*>(handler)});
}

void AnalyticManager::UnregisterAnalyticsHandler(IAnalyticsHandler* handler) {
    // Removes one registration at most, and an unknown handler is ignored.
    const auto found = std::ranges::find(m_analyticsHandlers, handler, &Registration::handler);
    if (found != m_analyticsHandlers.end()) m_analyticsHandlers.erase(found);
}

template <class Method, class... Figures>
void AnalyticManager::Tell(Method method, Figures... figures) {
    // Iterates over a copy, because a handler may register or unregister during the call and so
    // invalidate the iterators of the real list.
    for (const Registration& registration : std::vector(m_analyticsHandlers)) {
        if (!registration.life.IsDestroyed()) (registration.handler->*method)(figures...);
    }
}

void AnalyticManager::OnSessionStart() {
    SaveDataMainV1& save = MainSaveData();
    // The count is raised before it is passed, so the number includes the session now starting.
    Tell(&IAnalyticsHandler::OnSessionStart, ++save.SessionAmount, Calendar::Now() - save.LastSessionDate);
}

void AnalyticManager::OnSessionEnd() {
    const SaveManager& saves = *SingletonHelper::Get<SaveManager>();
    const int session = saves.MainData.SessionAmount;
    // A pause followed by a quit would end the same session twice. After a pause in session 5 the
    // quit finds 5 again and returns; a resume makes it 6, whose end is told.
    if (session == m_lastSessionEndNumber) return;
    Tell(&IAnalyticsHandler::OnSessionEnd, session, saves.LastSessionLength());
    m_lastSessionEndNumber = session;
}

// The level manager has heard of the change first, so after a victory the saved level is the next one
// already.
void AnalyticManager::OnStateChanged(NEGameState newState, NEGameState) {
    const SaveManager& saves = *SingletonHelper::Get<SaveManager>();
    const SaveDataMainV1& save = saves.MainData;
    const int gameTime = RoundToInt(saves.TimeSinceResume + save.TotalGameTime);
    const float duration = SingletonHelper::Get<NGameManager>()->GetTimeSinceStateEnter(NEGameState::INGAME);
    // Level counts from 0, so a saved 4 is reported as 5.
    const int number = ToInt(save.Level + 1.0);
    const int tries = save.LevelTryAmount;

    if (newState == NEGameState::INGAME) {
        Tell(&IAnalyticsHandler::OnLevelStart, number, tries, gameTime);
    } else if (newState == NEGameState::VICTORY) {
        // Passes Level without adding 1: when level index 4 is won, the save already holds 5,
        // which is the number of the level just completed.
        Tell(&IAnalyticsHandler::OnLevelCompleted, save.Level, tries, duration, gameTime,
             save.TotalLevelTime);
    } else if (newState == NEGameState::GAMEOVER) {
        Tell(&IAnalyticsHandler::OnLevelFailed, number, tries, duration, gameTime, save.TotalLevelTime);
    }
}

void AnalyticsDebugHandler::OnEnable() {
    SingletonHelper::Get<AnalyticManager>()->RegisterAnalyticsHandler(this);
}

void AnalyticsDebugHandler::OnDisable() {
    // Unlike in OnEnable, the manager may be gone already when this runs during teardown.
    if (const auto manager = SingletonHelper::Get<AnalyticManager>())
        manager->UnregisterAnalyticsHandler(this);
}

void AnalyticsDebugHandler::OnSessionStart(int sessionNumber, TimeSpan timeOffline) {
    Report("Session start: {0} offline: {1:0.##}s", sessionNumber, timeOffline.TotalSeconds());
}

void AnalyticsDebugHandler::OnSessionEnd(int sessionNumber, float sessionLength) {
    Report("Session end: {0} Length: {1:0.##}s", sessionNumber, sessionLength);
}

void AnalyticsDebugHandler::OnLevelStart(int levelNumber, int tryAmount, int totalGameTime) {
    Report("Level start: {0} try #{1} tgt:{2}s", levelNumber, tryAmount, totalGameTime);
}

void AnalyticsDebugHandler::OnLevelCompleted(int levelNumber, int tryAmount, float duration,
                                             int totalGameTime, int totalLevelTime) {
    Report("Level completed: {0} try #{1} duration: {2:0.##}s tgt:{3}s tlt:{4}s", levelNumber, tryAmount,
           duration, totalGameTime, totalLevelTime);
}

void AnalyticsDebugHandler::OnLevelFailed(int levelNumber, int tryAmount, float duration, int totalGameTime,
                                          int totalLevelTime) {
    Report("Level failed: {0} try #{1} duration: {2:0.##}s tgt:{3}s tlt:{4}s", levelNumber, tryAmount,
           duration, totalGameTime, totalLevelTime);
}

}  // namespace kavrel::inline NarvLib
