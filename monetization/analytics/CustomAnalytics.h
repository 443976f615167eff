#pragma once

#include <map>
#include <variant>

#include "framework/core/Singleton.h"
#include "platform/base/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace kavrel {

// clang-format off
enum class AnalyticEvent {
    LevelStarted, LevelEnded, SessionStarted, SessionEnded,
    BannerCollapsed, BannerExpanded, BannerClicked, BannerLoadFailed, BannerLoaded,
    InterstitialReady, InterstitialLoadFailed, InterstitialShowSucceeded, InterstitialShowFailed,
    InterstitialClicked, InterstitialClosed,
    RewardedVideoSuggested, RewardedVideoTriggered, RewardedVideoOpened, RewardedVideoFailed,
    RewardedVideoTaken, RewardedVideoClosed,
};
// clang-format on

class CustomAnalytics;

class ICustomAnalytic {
public:
    virtual ~ICustomAnalytic() = default;
    virtual void RegisterTo(CustomAnalytics& bus) = 0;
};

/// The analytics event bus. It marks sessions by itself; its handlers keep counters in the kit's data store.
class CustomAnalytics final : public Component {
public:
    /// Of a level or an interstitial: the level. Of a video: its name and the level. Of a session: its index,
    /// then the days now and at the last mark, then the seconds now and at the last mark.
    using Payload = std::vector<std::variant<int, float, std::string>>;
    using AnalyticEventHandler = Delegate<const Payload&>;

    static Ref<CustomAnalytics> GetInstance() { return SingletonHelper::Get<CustomAnalytics>(); }
    /// Since the start of 2021. As a float, it moves in steps of many seconds.
    static float GetTimeInSeconds();

    /// A callback that is there already is not added again.
    void RegisterCallback(AnalyticEvent event, AnalyticEventHandler callback);
    void FireEvent(AnalyticEvent event, const Payload& data);
    void FireEventWithCurrentLevel(AnalyticEvent event);
    void FireEventWithNameAndCurrentLevel(AnalyticEvent event);
    void OnRewardedVideoButtonSuggested(const std::string& name);
    void RewardedVideoTriggered(const std::string& name);

    // The two services that the texts are meant for. This edition has neither, so nothing leaves the device.
    static void GASend(std::string_view /*text*/, float /*value*/ = 0) {}
    static void FBSend(std::string_view /*text*/, const Json::Object& /*parameters*/ = {}) {}
    // Where the publisher's ad SDK would report to the bus, and where the services' senders would be made.
    // This edition has neither, so these do nothing.
    void RegisterBannerAdCallbacks() {}
    void RegisterInterstitialAdCallbacks() {}
    void RegisterRewardedVideoAdCallbacks() {}
    void MakeSenders() {}

private:
    void Wake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

    std::vector<std::unique_ptr<ICustomAnalytic>> m_handlers;
    std::map<AnalyticEvent, std::vector<AnalyticEventHandler>> analytics;
    bool lastSentWasSessionStart = false;
    std::string calledRVName = "DummyRV";
};

/// Holds events back until their service is ready, and then sends them in order.
class AnalyticsSender {
public:
    explicit AnalyticsSender(std::function<bool()> isInitialized) : IsInitialized(std::move(isInitialized)) {}
    void SendEvent(Delegate<> send);

private:
    std::function<bool()> IsInitialized;
    std::vector<Delegate<>> toSendWhenInitialized;
};

/// One of each of the game's handlers, in the order in which they subscribe.
std::vector<std::unique_ptr<ICustomAnalytic>> MakeAnalyticHandlers();

}  // namespace kavrel
