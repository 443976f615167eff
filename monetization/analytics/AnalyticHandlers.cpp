/*
 * Turns the bus's events into report texts, and keeps counts and playtimes that outlast a run. The
 * bus makes the handlers through MakeAnalyticHandlers and calls RegisterTo on each; the callbacks
 * registered there do the rest. Payloads are read by position, so a missing value or one of
 * another type throws. The counts go to the Data store, which the bus saves when a session ends.
 */
#include "framework/save/StoredNumbers.h"
#include "kit/data/Data.h"
#include "monetization/ads/AdUnits.h"
#include "monetization/analytics/SessionEvents.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Format.h"

namespace kavrel {

namespace {

using enum AnalyticEvent;
using Bus = CustomAnalytics;
using Lanthorn::Data;
using Payload = CustomAnalytics::Payload;

/// "Clicked", of InterstitialClicked.
std::string Outcome(AnalyticEvent event, std::string_view family) {
    // Just the length of the family matters: "Banner" cuts six letters off BannerLoadFailed and
    // leaves "LoadFailed".
    return std::string(EnumName(event).substr(family.size()));
}

int Count(const std::string& key) {
    // Adding 1.0 makes the sum a double, so it cannot overflow an int before ToInt turns it back
    // into one.
    const int count = ToInt(StoredCount(Data::Get(key, 0)) + 1.0);
    Data::Set(key, count);
    return count;
}

class BannerAdEvents final : public ICustomAnalytic {
    void RegisterTo(Bus& bus) override {
        for (const AnalyticEvent event :
             {BannerClicked, BannerCollapsed, BannerExpanded, BannerLoaded, BannerLoadFailed}) {
            bus.RegisterCallback(event, [event] {
                Bus::GASend("Banners:" + Outcome(event, "Banner"));
                Bus::FBSend(EnumName(event));
            });
        }
    }
};

class InterstitialAdEvents final : public ICustomAnalytic {
    void RegisterTo(Bus& bus) override {
        // Subscribed before the loop, so the count has gone up before the event's own text is
        // sent.
        bus.RegisterCallback(InterstitialShowSucceeded, &CountShown);
        for (const AnalyticEvent event :
             {InterstitialClicked, InterstitialClosed, InterstitialLoadFailed, InterstitialReady,
              InterstitialShowFailed, InterstitialShowSucceeded}) {
            bus.RegisterCallback(event, [event](const Payload& data) {
                Bus::GASend(fmt::format("Interstitials:{}:{}", Outcome(event, "Interstitial"),
                                        std::get<int>(data.at(0))));
                Bus::FBSend(EnumName(event));
            });
        }
    }

    static void CountShown() {
        const int shown = Count("interstitials_shown");
        // Exact matches will do, since the count goes up by one: a mark goes out on its own
        // showing and not on the later ones.
        if (shown == 5 || shown == 10) SDKInterface::TrackDesignEvent(fmt::format("UA:is_watched_{}", shown));
    }
};

/// Times each level, leaving out the time spent in the background.
class IterationLevelEvents final : public ICustomAnalytic {
    void RegisterTo(Bus& bus) override {
        bus.RegisterCallback(LevelStarted, {this, &IterationLevelEvents::OnLevelStarted});
        bus.RegisterCallback(LevelEnded, {this, &IterationLevelEvents::OnLevelEnded});
        bus.RegisterCallback(SessionStarted, {this, &IterationLevelEvents::OnSessionStarted});
        bus.RegisterCallback(SessionEnded, {this, &IterationLevelEvents::OnSessionEnded});
    }

    float Playtime() const {
        // The stored part is what was played before the last session end; OnSessionStarted then
        // moves startedLevelAt to the new start. With small clock readings: a level begun at 1000
        // and paused at 1040 stores 40; resumed at 1100 and ended at 1120, it gives 1120 + 40 -
        // 1100 = 60 seconds.
        return Bus::GetTimeInSeconds() + Data::Get("current_level_playtime", 0.0f) - startedLevelAt;
    }

    void OnLevelStarted(const Payload& data) {
        // The stored playtime is left alone, so a level cut off by the end of a run goes on from
        // its earlier seconds when it is started again.
        startedLevelAt = Bus::GetTimeInSeconds();
        if (std::get<int>(data.at(0)) != 1) return;
        Bus::GASend("Tutorial:Started", startedLevelAt - sessionStartedAt);
        Bus::FBSend("TutorialStepStarted");
    }

    void OnLevelEnded(const Payload& data) {
        // Wider than the payload's int, so that level + 1 below cannot overflow.
        const int64_t level = std::get<int>(data.at(0));
        // Must be read before current_level_playtime is reset, or the time before a pause would be
        // lost.
        const float playtime = Playtime();
        Data::Set("total_gameplay_time", totalGameplayTime += playtime);
        Data::Set("current_level_playtime", 0.0f);
        Bus::GASend(fmt::format("Levels:Duration:{}", level), playtime);
        Bus::GASend(fmt::format("Levels:Reached:{}", level + 1), totalGameplayTime);
        if (level != 1) return;
        Bus::GASend("Tutorial:Completed", playtime);
        Bus::FBSend("TutorialStepCompleted");
    }

    void OnSessionStarted() {
        sessionStartedAt = Bus::GetTimeInSeconds();
        // Zero means that no level has started in this run. Moving it then would make
        // OnSessionEnded store time without a level as playtime.
        if (startedLevelAt > 0) startedLevelAt = sessionStartedAt;
    }

    void OnSessionEnded() {
        if (startedLevelAt > 0) Data::Set("current_level_playtime", Playtime());
    }

    // Read once, when the handler is made. After that this copy counts, and each level's end
    // writes it back.
    float totalGameplayTime = Data::Get("total_gameplay_time", 0.0f);
    float startedLevelAt = 0;
    float sessionStartedAt = 0;
};

class LevelEvents final : public ICustomAnalytic {
    void RegisterTo(Bus& bus) override {
        bus.RegisterCallback(LevelStarted, &Track<ProgressionStatus::Start>);
        bus.RegisterCallback(LevelEnded, &Track<ProgressionStatus::Complete>);
    }

    template <ProgressionStatus kStatus>
    static void Track(const Payload& data) {
        SDKInterface::TrackProgressionEvent(kStatus, fmt::format("Level {}", std::get<int>(data.at(0))));
    }
};

class RewardedVideoAdEvents final : public ICustomAnalytic {
    void RegisterTo(Bus& bus) override {
        for (const AnalyticEvent event :
             {RewardedVideoClosed, RewardedVideoFailed, RewardedVideoOpened, RewardedVideoSuggested,
              RewardedVideoTaken, RewardedVideoTriggered}) {
            // For the name "skin" at level 7, a taken video gives "Rewarded:skin:Taken:7" and
            // "RewardedTaken".
            bus.RegisterCallback(event, [outcome = Outcome(event, "RewardedVideo")](const Payload& data) {
                const auto& name = std::get<std::string>(data.at(0));
                Send(fmt::format("Rewarded:{}:{}:{}", name, outcome, std::get<int>(data.at(1))),
                     "Rewarded" + outcome, name);
            });
        }
        bus.RegisterCallback(RewardedVideoTaken, {this, &RewardedVideoAdEvents::OnTaken});
        // A return from the background starts a session too, so the next video taken is a first
        // again.
        bus.RegisterCallback(SessionStarted, [this] { isFirstOfSession = true; });
    }

    static void Send(const std::string& gaText, const std::string& fbText, const std::string& name) {
        Bus::GASend(gaText);
        Bus::FBSend(fbText, {{"RewardedName", name}});
    }

    void OnTaken(const Payload& data) {
        const auto& name = std::get<std::string>(data.at(0));
        if (std::exchange(isFirstOfSession, false))
            Send("Rewarded:FirstWatchedSession:" + name, "FirstRewardedSession", name);
        if (Data::Get("no_rewarded_video_yet", true))
            Send("Rewarded:FirstWatched:" + name, "FirstRewardedEver", name);
        Data::Set("no_rewarded_video_yet", false);
        Count("rewarded_videos_shown");
    }

    bool isFirstOfSession = true;
};

template <class... Handlers>
std::vector<std::unique_ptr<ICustomAnalytic>> OneOfEach() {
    // A unique_ptr cannot be copied out of an initializer list, so they are pushed one by one. The
    // comma fold keeps the order of the template arguments.
    std::vector<std::unique_ptr<ICustomAnalytic>> handlers;
    (handlers.push_back(std::make_unique<Handlers>()), ...);
    return handlers;
}

}  // namespace

std::vector<SessionEvents::DesignEvent> SessionEvents::OnSessionStarted(const Payload& data) {
    std::vector<DesignEvent> events;
    if (std::get<int>(data.at(0)) == 1) events.push_back({"GameLaunched"});
    if (const auto mark = Mark(data, "Started")) events.push_back(*mark);
    return Send(std::move(events));
}

std::vector<SessionEvents::DesignEvent> SessionEvents::OnSessionEnded(const Payload& data) {
    std::vector<DesignEvent> events;
    if (const auto mark = Mark(data, "Played")) events.push_back(*mark);
    return Send(std::move(events));
}

std::optional<SessionEvents::DesignEvent> SessionEvents::Mark(const Payload& data, std::string_view step) {
    const int session = std::get<int>(data.at(0));
    if (session > 100) return std::nullopt;
    // The last mark is the other end of the session or of the break, so "Started" carries the time
    // away and "Played" the time spent in the session. With index 3, seconds 500 and a last mark
    // of 380, "Played" gives "Session:3:Played" with 120.
    return DesignEvent{fmt::format("Session:{}:{}", session, step),
                       std::trunc(std::get<float>(data.at(3)) - std::get<float>(data.at(4)))};
}

std::vector<SessionEvents::DesignEvent> SessionEvents::Send(std::vector<DesignEvent> events) {
    for (const DesignEvent& event : events) {
        // A value of 0 is still a value and is sent as one, while "GameLaunched" has none and goes
        // by its name alone.
        if (event.value) {
            SDKInterface::TrackDesignEvent(event.name, *event.value);
        } else {
            SDKInterface::TrackDesignEvent(event.name);
        }
    }
    return events;
}

std::vector<std::unique_ptr<ICustomAnalytic>> MakeAnalyticHandlers() {
    return OneOfEach<BannerAdEvents, InterstitialAdEvents, IterationLevelEvents, LevelEvents,
                     RewardedVideoAdEvents, SessionEvents>();
}

}  // namespace kavrel
