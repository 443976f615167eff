/*
 * Hands each event to the callbacks registered for it, and marks the sessions itself. Wake makes
 * the handlers and lets them subscribe; pausing, resuming and quitting then fire the session
 * events. A video's name is remembered when it is triggered, so later events about it need not
 * bring it along.
 */
#include "monetization/analytics/CustomAnalytics.h"

#include "framework/save/SaveManager.h"
#include "framework/save/StoredNumbers.h"
#include "kit/data/Data.h"

namespace kavrel {

namespace {

using Lanthorn::Data;

TimeSpan SinceEpoch() { return Calendar::Now() - DateTime(2021, 1, 1); }

/// Stores the new mark and gives the last one, which the first time is the same.
float Mark(const std::string& key, float now) {
    const float last = Data::Get(key, now);
    Data::Set(key, now);
    return last;
}

}  // namespace

float CustomAnalytics::GetTimeInSeconds() { return static_cast<float>(SinceEpoch().TotalSeconds()); }

void CustomAnalytics::Wake() {
    SingletonHelper::InitSingleton<CustomAnalytics>(this);
    m_handlers = MakeAnalyticHandlers();
    for (const auto& handler : m_handlers) handler->RegisterTo(*this);
}

void CustomAnalytics::OnApplicationPause(bool paused) {
    // Makes starts and ends take turns: a quit after a pause sends nothing more. The index goes up
    // at a start, so the end that follows carries the same one.
    if (paused != lastSentWasSessionStart) return;
    lastSentWasSessionStart = !paused;

    const int index = ToInt(StoredCount(Data::Get("session_index", 0)) + (paused ? 0.0 : 1.0));
    Data::Set("session_index", index);
    const auto days = static_cast<float>(SinceEpoch().TotalDays());
    const float seconds = GetTimeInSeconds();
    FireEvent(paused ? AnalyticEvent::SessionEnded : AnalyticEvent::SessionStarted,
              {index, days, Mark("session_days", days), seconds, Mark("session_seconds", seconds)});
    // Comes after the event, so that what the handlers stored on hearing it is saved too.
    if (paused) Data::Save();
}

void CustomAnalytics::RegisterCallback(AnalyticEvent event, AnalyticEventHandler callback) {
    if (!std::ranges::count(analytics[event], callback)) analytics[event].push_back(std::move(callback));
}

void CustomAnalytics::FireEvent(AnalyticEvent event, const Payload& data) {
    // Loops over a copy, so a handler may register another callback without spoiling the loop; the
    // new one hears the next event.
    for (const AnalyticEventHandler& handler : std::vector(analytics[event])) handler(data);
}

void CustomAnalytics::FireEventWithCurrentLevel(AnalyticEvent event) {
    FireEvent(event, {MainSaveData().Level});
}

void CustomAnalytics::FireEventWithNameAndCurrentLevel(AnalyticEvent event) {
    FireEvent(event, {calledRVName, MainSaveData().Level});
}

void CustomAnalytics::OnRewardedVideoButtonSuggested(const std::string& name) {
    FireEvent(AnalyticEvent::RewardedVideoSuggested, {name, MainSaveData().Level});
}

void CustomAnalytics::RewardedVideoTriggered(const std::string& name) {
    calledRVName = name;
    FireEventWithNameAndCurrentLevel(AnalyticEvent::RewardedVideoTriggered);
}

void AnalyticsSender::SendEvent(Delegate<> send) {
    // Queued even when the service is ready, so that older events go first. Those held back leave
    // with a later SendEvent, as nothing else here empties the list.
    toSendWhenInitialized.push_back(std::move(send));
    if (IsInitialized && !IsInitialized()) return;
    for (const Delegate<>& waiting : std::exchange(toSendWhenInitialized, {})) waiting();
}

}  // namespace kavrel
