#pragma once

#include <map>

#include "kit/core/Singleton.h"
#include "platform/base/Json.h"
#include "platform/scene/Event.h"
#include "platform/scene/World.h"

namespace kavrel {
class Button;
class CanvasGroup;
}  // namespace kavrel

namespace kavrel {

inline namespace NarvLib {
class UIRewardMoney;
}

enum class BannerSize { BANNER };
enum class BannerPosition { BOTTOM };
enum class ProgressionStatus { Start, Fail, Complete };

/// Where the publisher's own ad and analytics SDK would be called. This edition ships without it: real ads
/// and statistics go through OmniAdsManager.
class SDKInterface {
public:
    static bool IsInitialized() { return true; }
    static void TrackDesignEvent(std::string_view /*name*/) {}
    static void TrackDesignEvent(std::string_view /*name*/, float /*value*/) {}
    static void TrackDesignEvent(std::string_view /*name*/, const Json::Object& /*values*/) {}
    static void TrackProgressionEvent(ProgressionStatus, std::string_view /*level*/) {}
    static void TrackProgressionEvent(ProgressionStatus, std::string_view /*level*/, float /*value*/) {}
    static void TrackInAppPurchaseEvent(std::string_view /*productID*/, std::string_view /*currencyISO*/,
                                        double /*price*/) {}
    static void LoadBanner(BannerSize, BannerPosition) {}
    static void ShowBanner() {}
    static void DestroyBanner() {}
    static bool IsInterstitialAvailable() { return true; }
    static void ShowInsterstitial() {}
    static bool IsRewardedVideoAdAvailable() { return true; }
    static void ShowRewardedVideoAd() {}
};

/// What the publisher's own SDK would tell of its ads. This edition ships without it, so nothing raises
/// these.
class SDKEvents {
public:
    static inline Event<> OnSDKInitialized;
    static inline Event<> OnBannerLoaded;
    static inline Event<> OnInterstitialClosed;
    static inline Event<> OnInterstitialFailed;
    static inline Event<> OnRewardedVideoRewarded;
    static inline Event<> OnRewardedVideoFailed;
    static inline Event<> OnRewardedVideoClosed;
    static inline Event<bool> OnRewardedVideoAvailabilityChanged;
};

class InterstitialAd final : public Lanthorn::Singleton<InterstitialAd> {
public:
    /// Only the cheat menu reads it, for its label.
    static inline WorldLocal<bool> AdsDisabled{false};

    /// Calls back at once, without waiting for the ad.
    void TryDisplayAd(const Delegate<>& callback);

    /// Shows the publisher's own interstitial, which nothing asks for in this edition. The callback comes
    /// when it has closed or failed, or at once while the last one closed less than 30 s of real time ago.
    void DisplaySdkAd(Delegate<> callback);
    bool IsCoolingDown() const;

private:
    static constexpr double kCooldownSeconds = 30;

    void Wake() override;
    void OnInterstitialClosed();
    void OnInterstitialFailed() { std::exchange(m_onAdDone, {})(); }

    Delegate<> m_onAdDone;
    std::optional<double> m_lastClosedAt;
};

class RewardedVideoAd final : public Lanthorn::Singleton<RewardedVideoAd> {
public:
    /// The callback says whether the reward was earned. It never comes when the video is not ready.
    void ShowRewardedVideo(const std::string& name, Delegate<bool> callback);

    /// Shows the publisher's own video, which nothing asks for in this edition. The callback comes when it
    /// has closed or failed, and at once, with false, while the SDK has none.
    void ShowSdkRewardedVideo(Delegate<bool> callback);
    /// As the SDK last said.
    bool IsSdkVideoAvailable() const { return m_isAvailable; }

private:
    void Wake() override;
    void OnRewarded() { m_rewarded = true; }
    void OnFailed() { std::exchange(m_onVideoDone, {})(false); }
    void OnClosed() { std::exchange(m_onVideoDone, {})(std::exchange(m_rewarded, false)); }
    void OnAvailabilityChanged(bool available) { m_isAvailable = available; }

    Delegate<bool> m_onVideoDone;
    bool m_rewarded = false;
    bool m_isAvailable = SDKInterface::IsRewardedVideoAdAvailable();
};

/// Hides the button beside it until its video has been ready once.
class ButtonAdsAvailable final : public Component {
public:
    static void Describe(Type<ButtonAdsAvailable>& type);

    bool enableCheck = true;
    std::string place;

    bool Interactable() const;
    void SetInteractable(bool value);

private:
    static constexpr float targetTime = 2;

    void Wake() override;
    void Update() override;

    /// Optional. It comes and goes with the button, if it has a layout element.
    Ref<SceneObject> connectInteractableRoot;
    Ref<Button> btn;
    float curTime = targetTime;
};

/// Loads the publisher's banner from the second level on. A tuned value puts a white bar where it would be.
class BannerAd final : public Component {
public:
    void OnNoAdsActivated();

private:
    void Wake() override;
    void Init();
    void Load();

    bool m_isInited = false;
    bool m_adShown = false;
    Ref<SceneObject> background;
};

/// Gives a placeholder the size of the platform's banner on this display.
class BannerItem final : public Component {
public:
    static void Describe(Type<BannerItem>& type);

private:
    void Start() override;

    Ref<SceneObject> bannerItem;
    int dpValue = 50;
};

/// On the multiply button's label.
class RewardButtonGetText final : public Component {
public:
    static void Describe(Type<RewardButtonGetText>& type);

private:
    void Wake() override;
    void Start() override;

    Ref<UIRewardMoney> m_uiRewardMoney;
};

/// The object's own, added when it has none.
CanvasGroup& CanvasGroupOf(SceneObject& object);

}  // namespace kavrel
