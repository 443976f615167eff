/*
 * Joins the game's ad requests and ad-related widgets to OmniAdsManager and to the SDKInterface
 * and SDKEvents pair. Requests made for the game go straight to OmniAdsManager, whereas the Sdk
 * variants store one callback, start the ad and leave it to an event to run the callback. The
 * button polls until a video is ready, and the banner loads at most once per component. The
 * remaining widgets size or label themselves as they start.
 */
#include "monetization/ads/AdUnits.h"

#include "framework/economy/MoneyTexts.h"
#include "framework/levels/LevelManager.h"
#include "framework/text/I18n.h"
#include "monetization/ads/OmniAdsManager.h"
#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/input/Screen.h"
#include "platform/java/Java.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "tuning/Dosage.h"

namespace kavrel {

using Lanthorn::Dosage;

CanvasGroup& CanvasGroupOf(SceneObject& object) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    return group ? *group : object.AddComponent<CanvasGroup>();
}

void InterstitialAd::TryDisplayAd(const Delegate<>& callback) {
    OmniAdsManager::hideOriginAds();
    // The result is ignored, so the callback runs even when no ad was opened.
    OmniAdsManager::showInterstitial(OmniAdsManager::level_fail);
    callback();
}

void InterstitialAd::Wake() {
    Singleton::Wake();
    SDKEvents::OnInterstitialClosed.Add(this, &InterstitialAd::OnInterstitialClosed);
    SDKEvents::OnInterstitialFailed.Add(this, &InterstitialAd::OnInterstitialFailed);
}

void InterstitialAd::DisplaySdkAd(Delegate<> callback) {
    if (IsCoolingDown() || !SDKInterface::IsInterstitialAvailable()) return callback();
    m_onAdDone = std::move(callback);
    SDKInterface::ShowInsterstitial();
}

// No cooldown applies before the first close, and a failed ad starts none. After a close at 100 s,
// 129 s is still cooling and 130 s is not.
bool InterstitialAd::IsCoolingDown() const {
    return m_lastClosedAt && Time::RealNow() - *m_lastClosedAt < kCooldownSeconds;
}

void InterstitialAd::OnInterstitialClosed() {
    m_lastClosedAt = Time::RealNow();
    // The member is emptied before the callback runs, so a callback that starts another ad can
    // store its own without losing it.
    std::exchange(m_onAdDone, {})();
}

void RewardedVideoAd::ShowRewardedVideo(const std::string& name, Delegate<bool> callback) {
    OmniAdsManager::showRewarded(name, std::move(callback));
}

void RewardedVideoAd::Wake() {
    Singleton::Wake();
    SDKEvents::OnRewardedVideoRewarded.Add(this, &RewardedVideoAd::OnRewarded);
    SDKEvents::OnRewardedVideoFailed.Add(this, &RewardedVideoAd::OnFailed);
    SDKEvents::OnRewardedVideoClosed.Add(this, &RewardedVideoAd::OnClosed);
    SDKEvents::OnRewardedVideoAvailabilityChanged.Add(this, &RewardedVideoAd::OnAvailabilityChanged);
}

void RewardedVideoAd::ShowSdkRewardedVideo(Delegate<bool> callback) {
    if (!m_isAvailable) return callback(false);
    // A reward left from an earlier video must not count for this one. OnRewarded sets the flag
    // again, and OnClosed passes it on and clears it.
    m_rewarded = false;
    m_onVideoDone = std::move(callback);
    SDKInterface::ShowRewardedVideoAd();
}

void ButtonAdsAvailable::Describe(Type<ButtonAdsAvailable>& type) {
    type.Field("enableCheck", &ButtonAdsAvailable::enableCheck)
        .Field("place", &ButtonAdsAvailable::place)
        .Field("connectInteractableRoot", &ButtonAdsAvailable::connectInteractableRoot);
}

void ButtonAdsAvailable::Wake() {
    btn = Owner().GetComponent<Button>();
    // The alpha is set directly because SetInteractable returns early, without touching the group,
    // when the button already has the wanted state.
    CanvasGroupOf(Owner()).alpha = enableCheck ? 0 : 1;
    if (enableCheck) SetInteractable(false);
}

void ButtonAdsAvailable::Update() {
    // Time adds up only when the earlier tests pass. curTime starts at targetTime, so the first
    // check comes at once and later ones about every 2 s.
    if (!enableCheck || !btn || place.empty() || (curTime += Time::Delta()) < targetTime) return;
    curTime = 0;
    SetInteractable(OmniAdsManager::isRewardedAvailable(place));
}

bool ButtonAdsAvailable::Interactable() const { return btn && btn->interactable; }

void ButtonAdsAvailable::SetInteractable(bool value) {
    if (!btn || btn->interactable == value) return;
    btn->interactable = value;
    CanvasGroupOf(Owner()).SetShown(value);
    if (const auto element =
            connectInteractableRoot ? connectInteractableRoot->GetComponent<LayoutElement>() : nullptr) {
        CanvasGroupOf(*connectInteractableRoot).SetShown(value);
        element->SetIgnored(!value);
    }
    if (!value) return;
    OmniAdsManager::OnShowRewardedVideoBtn(place);
    // Ends the polling after the first ready video, so Update neither hides the button again nor
    // repeats the event above.
    enableCheck = false;
}

void BannerAd::Wake() {
    SDKEvents::OnSDKInitialized.Add(this, &BannerAd::Init);
    if (SDKInterface::IsInitialized()) Init();
}

void BannerAd::Init() {
    // Wake can call this directly and the SDK event can call it again; the flag keeps the handlers
    // from being added twice.
    if (std::exchange(m_isInited, true)) return;
    SDKEvents::OnBannerLoaded.Add(this, [] { SDKInterface::ShowBanner(); });
    // At index 0 the banner waits for the first victory. Once it has loaded, m_adShown makes later
    // victories do nothing here.
    if (SingletonHelper::Get<LevelManager>()->RealLevelIndex() > 0) Load();
    SingletonHelper::Get<NGameManager>()->RegisterOnEnterState(NEGameState::VICTORY, {this, &BannerAd::Load});
}

void BannerAd::Load() {
    if (std::exchange(m_adShown, true)) return;
    SDKInterface::LoadBanner(BannerSize::BANNER, BannerPosition::BOTTOM);
    if (!Dosage::EnableDebugWhiteBannerAndroid) return;
    background = Instantiate(Assets::Load<SceneObject>("templates/monetization/WhiteBanner"));
    background->SetName("__SYSTEM__BANNER_BACKGROUND__");
    background->MakePersistent();
    RectTransform::Of(background->Child(0)).SetSizeDelta({Screen::Size().y, 150});
}

void BannerAd::OnNoAdsActivated() {
    SDKInterface::DestroyBanner();
    Destroy(background);
}

void BannerItem::Describe(Type<BannerItem>& type) {
    type.Field("bannerItem", &BannerItem::bannerItem).Field("dpValue", &BannerItem::dpValue);
}

void BannerItem::Start() {
    const auto resources = Java::CurrentActivity().Call("getResources").As<JavaObject>();
    const auto density = resources.Call("getDisplayMetrics").As<JavaObject>().Get("density").As<float>();
    Log::Info("获取设备像素高度 scale = {}", density);
    // Android's density is the number of pixels per dp, so 50 dp at a density of 3 gives 150.5
    // pixels.
    const float height = 0.5f + density * dpValue;
    RectTransform::Of(*bannerItem).SetSizeDelta({Screen::Size().x, height});
    Log::Info("获取设备像素高度 height = {}", height);
}

void RewardButtonGetText::Describe(Type<RewardButtonGetText>& type) {
    type.Field("m_uiRewardMoney", &RewardButtonGetText::m_uiRewardMoney);
}

void RewardButtonGetText::Wake() {
    // Set in Wake because Start reads it back for the label.
    m_uiRewardMoney->m_multiplier = static_cast<float>(Dosage::EndGameMultiplier.GetValue(0));
}

void RewardButtonGetText::Start() {
    Owner().GetComponent<Text>()->SetText(
        I18n::GetString("ui_victory_multiply_coin_xX", m_uiRewardMoney->m_multiplier));
}

}  // namespace kavrel
