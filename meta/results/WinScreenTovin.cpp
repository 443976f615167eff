/*
 * Leads a victory from the money offer to the next level, with m_stage deciding which clicks
 * count. OnShow opens the offer, OnClick pays the money, and a skin popup with its progress
 * follows if a skin can be unlocked; the rating request comes last and moves on to the next level.
 * Alongside this, unclaimed money is paid when the game is about to pause. m_paidBefore makes
 * later payments cover just the difference, and m_unshown holds what was paid but not yet shown.
 */
#include "meta/results/WinScreenTovin.h"

#include "framework/core/NGameplayCore.h"
#include "framework/economy/CoinAnimation.h"
#include "framework/levels/LevelManager.h"
#include "framework/save/SaveManager.h"
#include "framework/screens/ResultScreens.h"
#include "framework/shop/UI3DCamera.h"
#include "framework/states/NGameManager.h"
#include "framework/time/ComponentExt.h"
#include "kit/effects/ShaderProperties.h"
#include "kit/phone/AppRating.h"
#include "meta/settings/GameSettings.h"
#include "meta/settings/QSkinItem.h"
#include "meta/skins/SkinUnlocker.h"
#include "monetization/ads/AdUnits.h"
#include "monetization/ads/OmniAdsManager.h"
#include "monetization/offers/PowerOffers.h"
#include "platform/assets/Assets.h"
#include "platform/base/Format.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/phone/Haptics.h"
#include "platform/render/Rendering.h"
#include "platform/render/Texture.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr std::array kPreviewProperties{ShaderProperties::UnlockPercent};
constexpr float kSecondsBeforeNextLevel = 2.5f;
// UpdateText runs on every step of the progress tween; this gap limits it to about 25 taps a
// second.
constexpr double kSecondsBetweenHaptics = 0.04;
/// Shown for a skin that was earned, but never offered, before the game was left.
constexpr float kAlmostEarned = 0.8f;
// The quantities added to the inventory tell the two cases apart: 1 for a skin whose popup was
// closed without claiming it, 2 for a claimed one. UnlockAll in DebugOptions relies on the same
// difference.
constexpr int kEarned = 1;
constexpr int kClaimed = 2;

SkinUnlocker& Unlocker() { return *SingletonHelper::Get<SkinUnlocker>(); }
Ref<CanvasGroup> GroupOf(Ref<Canvas> canvas) { return canvas->Owner().GetComponent<CanvasGroup>(); }

// Undoes what PopOut leaves behind, a zero scale and a faded group without input. The canvas stays
// disabled until a caller shows it.
void Restore(Ref<Canvas> canvas) {
    canvas->SetEnabled(false);
    canvas->Owner().SetLocalScale(kOne);
    GroupOf(canvas)->SetShown(true);
}

void PopIn(Ref<Canvas> canvas) {
    canvas->SetEnabled(true);
    Tween::Scale(canvas->Owner(), 1, 0.8f).From(kZero).SetEase(Ease::OutBack);
    // The fade waits 0.2 seconds and ends at 0.4, so the canvas is opaque well before the scaling
    // ends at 0.8.
    Tween::Fade(GroupOf(canvas), 1, 0.2f).From(0.0f).SetDelay(0.2f);
}

void PopOut(Ref<Canvas> canvas) {
    // Input goes first, so that a tap during the animation no longer reaches the buttons. The fade
    // is over after 0.6 seconds, before the canvas is disabled at 0.7.
    GroupOf(canvas)->interactable = false;
    Tween::Scale(canvas->Owner(), 0, 0.7f).SetEase(Ease::InCubic).OnComplete([canvas] {
        canvas->SetEnabled(false);
    });
    Tween::Fade(GroupOf(canvas), 0, 0.2f).From(1.0f).SetDelay(0.4f);
}

}  // namespace

void WinScreenTovin::Describe(Type<WinScreenTovin>& type) {
    using Self = WinScreenTovin;
    type.Field("m_victoryCanvas", &Self::m_victoryCanvas)
        .Field("m_skinPopupCanvas", &Self::m_skinPopupCanvas)
        .Field("m_preview", &Self::m_preview)
        .Field("m_renderTexturePrefab", &Self::m_renderTexturePrefab)
        .Field("m_panelUnlockSkin", &Self::m_panelUnlockSkin)
        .Field("m_panelContinue", &Self::m_panelContinue)
        .Field("m_unlockFX", &Self::m_unlockFX)
        .Field("m_victoryFX", &Self::m_victoryFX)
        .Field("m_percentText", &Self::m_percentText)
        .Field("m_continueButton", &Self::m_continueButton)
        .Field("m_skinPopupRectTransform", &Self::m_skinPopupRectTransform)
        .Field("m_skinPopupRectTransform_unlock", &Self::m_skinPopupRectTransform_unlock)
        .Field("m_skinPopupRectTransform_lock", &Self::m_skinPopupRectTransform_lock)
        .Method("OnClick", &Self::OnClick)
        .Method("OnReward", &Self::OnReward)
        .Method("CloseSkinPopup", &Self::CloseSkinPopup)
        .Method("PlayHaptic", &Self::PlayHaptic)
        .Method("SendGAEvent", &Self::SendGAEvent);
}

void WinScreenTovin::Start() {
    m_preview->material->Require(kPreviewProperties, m_preview->Path());
    s_screen = this;
    Owner().GetComponent<UiView>()->onShowStarted.Add(this, &WinScreenTovin::OnShow);
    SingletonHelper::Get<SaveManager>()->OnAboutToPause.Add(this, &WinScreenTovin::PayWhatIsOwed);
    NGameManager& game = *SingletonHelper::Get<NGameManager>();
    game.RegisterOnEnterState(NEGameState::VICTORY, {this, &WinScreenTovin::OnVictory});
    game.RegisterOnExitState(NEGameState::VICTORY, {this, &WinScreenTovin::OnLeaveVictory});
    Restore(m_victoryCanvas);
    Restore(m_skinPopupCanvas);
    const float percent = Unlocker().GetUnlockPercent();
    // A full bar would leave the popup nothing to animate, so a skin that is already complete
    // starts at 80% and still fills up to 100%.
    m_lastPercent = percent >= 1 ? kAlmostEarned : percent;
    UpdateText(m_lastPercent);
}

void WinScreenTovin::OnShow() {
    m_stage = Stage::OfferingMoney;
    // LateUpdate draws no preview until PreparePreview sets the skin again.
    m_lastSkinItem = {};
    // The previous victory may have popped both canvases out, so they are reset before the first
    // one is enabled.
    Restore(m_victoryCanvas);
    Restore(m_skinPopupCanvas);
    m_panelContinue->SetActive(false);
    m_victoryCanvas->SetEnabled(true);
    UpdateText(m_lastPercent);

    if (const float delay = Dosage::TimeUntilVictoryContinueShowsUp; delay > 0) {
        Tween::Scale(m_continueButton, 1, 0.4f).From(kZero).SetEase(Ease::OutBack).SetDelay(delay);
    }
    SingletonHelper::Get<PowerRewardCallback>()->TryToShow();
    m_victoryFX->Play();
    if (OmniAdsManager::IsOppoChannel()) OmniAdsManager::showInterstitial(OmniAdsManager::level_up);
}

void WinScreenTovin::OnVictory() {
    // From here until a claim or the end of the victory, a pause pays the money out.
    m_unclaimed = true;
    m_paidBefore = 0;
}

void WinScreenTovin::OnLeaveVictory() {
    m_unclaimed = false;
    // Matters when the victory ends without a claim: what a pause paid has not been shown yet.
    // After a claim the amount is already 0.
    CoinsOnTheWay::Land(SingletonHelper::Get<GameSettings>()->ZombieCurrency, std::exchange(m_unshown, 0));
}

void WinScreenTovin::PayBeforeSaving() {
    // A static way in for callers that have no screen at hand. It does nothing before the screen
    // has started.
    if (s_screen) s_screen->PayWhatIsOwed();
}

// Kept from the counters until a claim shows it, or the victory ends.
void WinScreenTovin::PayWhatIsOwed() {
    if (!m_unclaimed || GameState() != NEGameState::VICTORY) return;
    const float money = SingletonHelper::Get<LevelManager>()->GetZombieMoney();
    // A second pause with the same money pays nothing. If 100 was paid and the money has since
    // become 150, only 50 follows.
    if (money <= m_paidBefore) return;
    m_unshown +=
        CoinsOnTheWay::Pay(SingletonHelper::Get<GameSettings>()->ZombieCurrency, money - m_paidBefore);
    m_paidBefore = money;
}

void WinScreenTovin::OnClick(bool isMultiple) {
    if (!IsOfferingMoney()) return;
    // The stage leaves OfferingMoney before anything is paid, so a second click cannot claim
    // again.
    m_stage = Stage::Paying;
    m_isMultiple = isMultiple;
    GroupOf(m_victoryCanvas)->interactable = false;

    const Ref<GCurrency> coins = SingletonHelper::Get<GameSettings>()->ZombieCurrency;
    const float money = SingletonHelper::Get<LevelManager>()->GetZombieMoney();
    // If a pause already paid 100 and the money is now 300, this pays the remaining 200. If
    // nothing is left to pay, the claim still goes on.
    const double paid = money > m_paidBefore ? CoinsOnTheWay::Pay(coins, money - m_paidBefore) : 0;
    // Cleared after the payment, so that a pause during the coin animation does not pay once more.
    m_unclaimed = false;
    // The animation covers the whole claim, both what a pause had paid and what was paid just now:
    // 100 + 200 shows 300.
    StartRoutine(ShowCoinsLanding(coins, std::exchange(m_unshown, 0) + paid));
    // The skin popup waits until the coins have had their time to land.
    ComponentExt::InvokeAfter(this, kCoinAnimationSeconds, {this, &WinScreenTovin::OnPaid});
    if (isMultiple) return;
    // With a skin popup to come the ads are left alone here; ShowSkinPopup hides them itself if
    // the skin is complete.
    if (!Unlocker().CanUnlockSkin()) OmniAdsManager::hideOriginAds();
    OmniAdsManager::showInterstitial(OmniAdsManager::level_win);
}

void WinScreenTovin::OnPaid() {
    // Only scenario 1 puts an interstitial in between, and the popup then opens from the ad's
    // callback. Any other value goes straight on.
    if (Dosage::VictoryFSScenario != 1) return ShowSkinPopup();
    InterstitialAd::GetInstance()->TryDisplayAd({this, &WinScreenTovin::ShowSkinPopup});
}

void WinScreenTovin::ShowSkinPopup() {
    if (!Unlocker().CanUnlockSkin()) return AskForRating();
    // OnReward and CloseSkinPopup ignore their clicks in any other stage.
    m_stage = Stage::ShowingSkin;
    if (OmniAdsManager::IsOppoChannel()) OmniAdsManager::showInterstitial(OmniAdsManager::extra_fail);
    PopOut(m_victoryCanvas);
    PopIn(m_skinPopupCanvas);

    // Clamping gives exactly 1 for a finished skin, say from 1.2, which the comparisons with 1
    // below and the test in OnPercent depend on.
    const float target = Clamp01(Unlocker().GetUnlockPercent());
    m_panelUnlockSkin->SetActive(false);
    m_skinPopupRectTransform->SetAnchoredPosition(target == 1 ? m_skinPopupRectTransform_unlock
                                                              : m_skinPopupRectTransform_lock);
    if (target == 1) OmniAdsManager::hideOriginAds();
    // Has to come before AnimateProgress, which reads the fill band from the skin that is set
    // here.
    PreparePreview(Unlocker().GetCurrentSkinToUnlock());
    AnimateProgress(target);
}

void WinScreenTovin::PreparePreview(Ref<QSkinItem> skin) {
    // Copied on first use and kept for later popups, so that the prefab itself is not drawn into.
    if (!m_renderTexture) m_renderTexture = Assets::Copy(m_renderTexturePrefab);
    m_preview->SetTexture(m_renderTexture);
    // Drops the model of an earlier popup, so that one preview exists at a time.
    Destroy(m_previewObject);
    m_previewObject = Instantiate(skin->PopupPreviewObject);
    SingletonHelper::Get<UI3DCamera>()->InitObject(*m_previewObject, true);
    m_lastSkinItem = skin;
}

void WinScreenTovin::AnimateProgress(float target) {
    const auto showFill = [this] {
        const Vector2 band = m_lastSkinItem->MinMaxHeight;
        // Maps the share onto the height band of this skin's model: with a band from -1 to 3, 50%
        // fills up to 1.
        m_preview->material->SetFloat(ShaderProperties::UnlockPercent,
                                      Lerp(band.x, band.y, m_currentPercent));
        UpdateText(m_currentPercent);
    };
    // Continues from the share shown last time: after a victory that ended at 40%, the next one
    // fills from 40%.
    m_currentPercent = m_lastPercent;
    // Drawn once by hand, because the tween waits a second before its first step.
    showFill();
    Tween::Member(this, m_currentPercent, target, 1)
        .SetEase(Ease::InOutCubic)
        .SetDelay(1)
        .OnUpdate(showFill)
        .OnComplete(this, [this, target] { OnPercent(target); });
}

void WinScreenTovin::OnPercent(float unlockPercent) {
    // Remembered as the starting point of the next popup and as the text of the next OnShow.
    m_lastPercent = unlockPercent;
    if (unlockPercent < 1) {
        m_panelContinue->SetActive(true);
        Tween::Scale(m_panelContinue, 1, 0.4f).From(kZero);
        return;
    }
    m_panelUnlockSkin->SetActive(true);
    Tween::Scale(m_panelUnlockSkin, 1, 0.4f).From(kZero).SetEase(Ease::OutBack).SetDelay(0.5f);
    m_unlockFX->Play();
    // The preview effects are switched on only once the skin is complete, including those on
    // inactive objects.
    for (const Ref<QSkinPreview> preview :
         m_previewObject->GetComponentsInChildren<QSkinPreview>(Inactive::Include)) {
        preview->SetEnabled(true);
    }
}

void WinScreenTovin::UpdateText(float percent) {
    m_percentText->SetText(Format("{0}%", RoundToInt(percent * 100)));
    // Skips only the haptic; the text above is updated on each call.
    if (Time::RealNow() - m_lastHapticTime <= kSecondsBetweenHaptics) return;
    Haptics::Play(HapticType::LightImpact);
    m_lastHapticTime = Time::RealNow();
}

void WinScreenTovin::LateUpdate() {
    // PreparePreview sets the skin after creating the model, so a skin here means that there is a
    // model to draw.
    if (!m_lastSkinItem || !m_skinPopupCanvas->IsEnabled()) return;
    const QSkinItem& skin = *m_lastSkinItem;
    bool& invertCulling = World::Get<Rendering>().invertCulling;
    // The flag is shared by all rendering, so it is put back to its old value after this one draw.
    const bool wasInverted = std::exchange(invertCulling, false);
    m_previewObject->SetLocalRotation(Euler(skin.PopupPreviewStartRotation));
    SingletonHelper::Get<UI3DCamera>()->Render(*m_previewObject, m_renderTexture,
                                               skin.PopupPreviewLocalOffset, skin.PopupPreviewRotateAxis, 0,
                                               skin.PopupPreviewCameraDistance, 1);
    invertCulling = wasInverted;
}

void WinScreenTovin::OnReward() {
    // The popup also opens for unfinished skins, which must not be handed out.
    if (m_stage != Stage::ShowingSkin || Unlocker().GetUnlockPercent() < 1) return;
    // Fetched before closing, because closing moves the unlocker on to the next skin.
    const Ref<QSkinItem> skin = Unlocker().GetCurrentSkinToUnlock();
    // Closing also ends the ShowingSkin stage, so a repeated reward is ignored. The true keeps it
    // from adding the skin as merely earned, since the claimed quantity is added next.
    CloseSkinPopupInternal(true);
    PlayerInventory().AddItem(skin, kClaimed);
    skin->Use(1);
    OmniAdsManager::instance->OnUnlockSkinEvent(skin);
}

void WinScreenTovin::CloseSkinPopup() {
    if (m_stage != Stage::ShowingSkin) return;
    CloseSkinPopupInternal(false);
    OmniAdsManager::showInterstitial(OmniAdsManager::game_win);
}

void WinScreenTovin::CloseSkinPopupInternal(bool fromReward) {
    PopOut(m_skinPopupCanvas);
    // Read before TryToGoOnNextSkin, after which the current skin may be a different one.
    const Ref<QSkinItem> skin = Unlocker().GetCurrentSkinToUnlock();
    // Succeeding means that the skin was finished, so the next one starts from 0%. Otherwise
    // m_lastPercent stays, and the following victory continues from it.
    if (Unlocker().TryToGoOnNextSkin()) {
        m_lastPercent = 0;
        if (!fromReward) PlayerInventory().AddItem(skin, kEarned);
    }
    AskForRating();
}

void WinScreenTovin::AskForRating() {
    m_stage = Stage::Idle;
    // The next level is started from this callback, so the flow goes on only once the rating
    // request calls back.
    Lanthorn::AppRating::GetInstance()->TryRateNative({this, &WinScreenTovin::GoToNextLevel});
}

void WinScreenTovin::GoToNextLevel() {
    ComponentExt::InvokeAfter(this, kSecondsBeforeNextLevel, [this] {
        // Passes on whether the money was multiplied, as stored by OnClick at the start of the
        // claim.
        Owner().GetComponent<WinScreen>()->OnNextLevelClicked(m_isMultiple);
    });
}

void WinScreenTovin::PlayHaptic() { Haptics::Play(HapticType::Selection); }

void WinScreenTovin::SendGAEvent() {
    SDKInterface::TrackDesignEvent(
        fmt::format("Level_{}_End_Button", SingletonHelper::Get<LevelManager>()->RealLevelIndex()));
}

}  // namespace kavrel
