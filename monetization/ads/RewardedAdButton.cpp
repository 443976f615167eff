/*
 * Offers a rewarded video through a button that comes and goes with the ad. Update asks the ads
 * manager whether a video is ready, OnRewardedAvailable keeps the answer in m_canDisplayAd, and
 * Show and Hide animate the button to match. Hide ends by raising forceRefresh, which makes Update
 * ask again for the next round. A tap goes through TriggerRewardedAd, and its result comes back to
 * OnRVWatched.
 */
#include "monetization/ads/RewardedAdButton.h"

#include "framework/time/ComponentExt.h"
#include "meta/widgets/PulseButton.h"
#include "monetization/ads/AdUnits.h"
#include "monetization/ads/OmniAdsManager.h"
#include "monetization/analytics/CustomAnalytics.h"
#include "platform/phone/Haptics.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiView.h"

namespace kavrel {

void RewardedAdButton::Describe(Type<RewardedAdButton>& type) {
    type.Field("m_rewardedCodeName", &RewardedAdButton::m_rewardedCodeName)
        .Field("m_onAdWatched", &RewardedAdButton::m_onAdWatched)
        .Field("m_doNotAutoBindToButton", &RewardedAdButton::m_doNotAutoBindToButton)
        .Field("m_alwaysTryToShow", &RewardedAdButton::m_alwaysTryToShow)
        .Field("m_buttonScale", &RewardedAdButton::m_buttonScale)
        .Field("m_pulseEnabled", &RewardedAdButton::m_pulseEnabled)
        .Field("m_icon", &RewardedAdButton::m_icon)
        .Field("m_loadingSprite", &RewardedAdButton::m_loadingSprite)
        .Field("m_resetIconOnClick", &RewardedAdButton::m_resetIconOnClick)
        .Field("myView", &RewardedAdButton::myView)
        .Method("OnClick", &RewardedAdButton::OnClick)
        .Method("TriggerRewardedAd", &RewardedAdButton::TriggerRewardedAd)
        .Method("TryToShow", &RewardedAdButton::TryToShow)
        .Method("Show", &RewardedAdButton::Show)
        .Method("Hide", &RewardedAdButton::Hide);
}

void RewardedAdButton::Wake() {
    if (m_icon) {
        m_defaultSprite = m_icon->GetSprite();
        m_iconRotation = m_icon->Owner().LocalRotation();
    }
    if (const auto view = Owner().GetComponentInParent<UiView>(); view && !myView) myView = view->GetCanvas();
    if (const auto button = Owner().GetComponent<Button>(); button && !m_doNotAutoBindToButton) {
        button->onClick.Add(this, &RewardedAdButton::OnClick);
    }
    // It has not been seen yet, so there is nothing to shrink away.
    SetPresent(false);
    forceRefresh = true;
}

void RewardedAdButton::SetPresent(bool present) {
    CanvasGroupOf(Owner()).SetShown(present);
    if (const auto element = Owner().GetComponent<LayoutElement>()) element->SetIgnored(!present);
    SetPulsing(present && m_pulseEnabled);
}

void RewardedAdButton::SetPulsing(bool pulsing) {
    if (const Ref<PulseButton> button = Owner().GetComponent<PulseButton>()) button->SetPulsing(pulsing);
}

void RewardedAdButton::TryToShow() {
    m_tryToShow = true;
    Show();
}

void RewardedAdButton::Show() {
    // The alpha check makes a repeated call do nothing, so a suggestion is reported once per
    // appearance. It also turns down calls made while Hide is still shrinking the button, as the
    // group is put away only when that tween ends.
    if (!m_canDisplayAd || CanvasGroupOf(Owner()).alpha != 0) return;
    if (const auto analytics = CustomAnalytics::GetInstance())
        analytics->OnRewardedVideoButtonSuggested(m_rewardedCodeName);
    m_tryToShow = false;
    m_lastTween.Kill();
    Owner().SetLocalScale(Vector3(m_buttonScale));
    SetPresent(true);
    m_lastTween = Tween::Scale(Owner(), m_buttonScale, 0.3f).From(kZero).SetEase(Ease::OutBack);
}

void RewardedAdButton::Hide() {
    m_tryToShow = false;
    m_lastTween.Kill();
    SetPulsing(false);
    // Taps stop at once, but the button keeps its place in the layout until it has shrunk, so its
    // neighbours do not jump early.
    CanvasGroupOf(Owner()).interactable = false;
    m_lastTween = Tween::Scale(Owner(), 0, 0.3f).SetEase(Ease::InCubic).OnComplete(this, [this] {
        SetPresent(false);
        forceRefresh = true;
    });
}

void RewardedAdButton::ShowIcon(bool ready) {
    if (!m_icon) return;
    m_icon->SetSprite(ready ? m_defaultSprite : m_loadingSprite);
    // The icon may have been turned while it showed the loading picture, so the angle kept by Wake
    // is put back.
    if (ready) m_icon->Owner().SetLocalRotation(m_iconRotation);
}

void RewardedAdButton::OnRewardedAvailable(bool available) {
    m_canDisplayAd = available;
    if (m_alwaysTryToShow) ShowIcon(available);
    if (!available) Hide();
    if (m_tryToShow || m_alwaysTryToShow) Show();
    forceRefresh = false;
}

void RewardedAdButton::Update() {
    if (myView) WatchView();
    // Once an ad is ready the questions stop, until Hide raises forceRefresh. The timer begins at
    // 0.01, so the first question comes almost at once; the answer sets it to 3, so a refusal is
    // followed by another question 3 real seconds later.
    if (forceRefresh || (!m_canDisplayAd && (isViewShowing || !myView))) {
        if ((timer -= Time::RealDelta()) > 0) return;
        OnRewardedAvailable(OmniAdsManager::isRewardedAvailable(m_rewardedCodeName));
        timer = 3;
    } else if (isViewShowing) {
        timer = 0.01f;
    }
}

void RewardedAdButton::WatchView() {
    // The exchange gives the old state, so this holds just in the frame in which the view opens.
    // Each opening allows one more report below, sent as soon as an ad is ready.
    if (!std::exchange(isViewShowing, myView->IsEnabled()) && isViewShowing) {
        timer = 0.1f;
        isCheckShowWhenRVReady = false;
    }
    if (isViewShowing && m_canDisplayAd && !std::exchange(isCheckShowWhenRVReady, true)) {
        OmniAdsManager::OnShowRewardedVideoBtn(m_rewardedCodeName);
    }
}

void RewardedAdButton::OnClick() {
    TriggerRewardedAd();
    Haptics::Play(HapticType::Selection);
}

void RewardedAdButton::TriggerRewardedAd() {
    RewardedVideoAd::GetInstance()->ShowRewardedVideo(m_rewardedCodeName,
                                                      {this, &RewardedAdButton::OnRVWatched});
}

void RewardedAdButton::OnRVWatched(bool success) {
    if (!success) return;
    if (m_resetIconOnClick && Owner().IsActive()) {
        ShowIcon(true);
        // Whether an ad is ready is read when the 3 seconds are over, not now.
        ComponentExt::InvokeAfter(this, 3, [this] { ShowIcon(m_canDisplayAd); });
    }
    Hide();
    // Comes after Hide, which clears m_tryToShow, so a listener that calls TryToShow here leaves
    // its wish standing for the next answer.
    m_onAdWatched();
}

}  // namespace kavrel
