/*
 * Holds the pawn skin slots, the fading tip and the lobby's two shop buttons. A skin slot takes
 * its state from the quantity in the inventory: 0 is not earned, 1 is earned but unclaimed, and 2
 * is claimed. RefreshSlot draws that state, OnClickOverride starts the video for an unclaimed
 * skin, and OnReward moves it from 1 to 2. The tip and the buttons work independently of the
 * slots.
 */
#include "meta/shops/ShopWidgets.h"

#include "framework/core/NGameplayCore.h"
#include "framework/save/SaveManager.h"
#include "framework/shop/ShopButtons.h"
#include "framework/shop/ShopUIManager.h"
#include "framework/text/I18n.h"
#include "meta/settings/QSkinItem.h"
#include "meta/skins/SkinUnlocker.h"
#include "monetization/ads/OmniAdsManager.h"
#include "monetization/ads/RewardedAdButton.h"
#include "platform/scene/Type.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr float kTipSeconds = 3;

// Does nothing on any channel but the one checked here, so both shop buttons can call it
// unconditionally.
void ShowStoreInterstitial(const std::string& position) {
    if (OmniAdsManager::IsOppoChannel()) OmniAdsManager::showInterstitial(position);
}

}  // namespace

void ShopSkinSlot::Describe(Type<ShopSkinSlot>& type) {
    type.Base<ShopUIItemSlot3D>()
        .Field("m_rvPanel", &ShopSkinSlot::m_rvPanel)
        .Field("m_levelText", &ShopSkinSlot::m_levelText)
        .Field("m_soonText", &ShopSkinSlot::m_soonText)
        .Field("m_adButton", &ShopSkinSlot::m_adButton)
        .Method("OnClickOverride", &ShopSkinSlot::OnClickOverride)
        .Method("OnReward", &ShopSkinSlot::OnReward);
}

bool ShopSkinSlot::IsUnclaimed() const { return PlayerInventory().GetItemQuantity(Item) == 1; }

// Adds up the wins for every skin up to and including this one, repeating the last entry when the
// list runs out. From a starting level of 10 with wins of 3 and 5, the third skin gives 10 + 3 + 5
// + 5 = 23. The list needs at least one entry.
int ShopSkinSlot::LevelThatEarnsIt() const {
    const std::vector<int> wins = Dosage::SkinUnlockGameNeeded.GetValues();
    int level = MainSaveData().LevelIndexAtV1_9;
    for (size_t i = 0; const Ref<GItem> skin : SingletonHelper::Get<SkinUnlockerSettings>()->SkinsToUnlock) {
        level += wins[std::min(i++, wins.size() - 1)];
        if (skin == Item) break;
    }
    return level;
}

void ShopSkinSlot::RefreshSlot() {
    // The base class goes first, because the lines below override parts of what a slot shows.
    ShopUIItemSlot3D::RefreshSlot();
    const bool soon = !Item->PreviewObject;
    const bool claimable = !soon && IsUnclaimed();
    m_rvPanel->SetActive(claimable);
    m_levelText->Owner().SetActive(!soon && PlayerInventory().GetItemQuantity(Item) == 0);
    m_levelText->SetText(I18n::GetString("ui_shop_lvl", LevelThatEarnsIt()));
    m_soonText->Owner().SetActive(soon);
    if (soon) m_iconImage->SetEnabled(false);
    // An unclaimed skin can only be had through a video, so its slot is hidden when none is
    // available. Other slots stay visible.
    Owner().SetActive(!claimable || OmniAdsManager::isRewardedAvailable(OmniAdsManager::skin));
    m_adButton->SetMyView(m_shopUIManager->UIView().GetCanvas());
}

void ShopSkinSlot::OnClickOverride() { IsUnclaimed() ? m_adButton->OnClick() : OnClick(); }

void ShopSkinSlot::OnReward() {
    // A repeated reward finds a quantity of 2 and stops here, so the skin is neither added nor
    // reported twice.
    if (!IsUnclaimed()) return;
    PlayerInventory().AddItem(Item, 1);
    Item->Use(1);
    RefreshSlot();
    m_shopUIManager->RefreshUsed();
    OmniAdsManager::instance->OnUnlockSkinEvent(Item);
}

void GameTip::Describe(Type<GameTip>& type) { type.Field("infoText", &GameTip::infoText); }

void GameTip::Wake() {
    instance = this;
    RandomUnlockButton::OnNoMoneyEvent.Add(this, &GameTip::OnNoMoneyEvent);
}

void GameTip::Start() { infoText->SetAlpha(0); }

void GameTip::ShowTip(std::string_view info) {
    infoText->SetText(info);
    // A fade left over from an earlier tip would go on lowering the alpha of the new one. The
    // easing keeps the text readable at first: after 0.75 of the 3 seconds the alpha is still
    // 0.875.
    Tween::KillAll(infoText);
    infoText->SetAlpha(1);
    Tween::Fade(infoText, 0, kTipSeconds).SetEase(Ease::InOutQuad);
}

void GunShopButton::Describe(Type<GunShopButton>& type) {
    type.Method("OnClick", [](GunShopButton&) { ShowStoreInterstitial(OmniAdsManager::activity_win); });
}

void SkinShopButton::Describe(Type<SkinShopButton>& type) {
    type.Field("m_uiView", &SkinShopButton::m_uiView).Method("OnClick", [](SkinShopButton&) {
        ShowStoreInterstitial(OmniAdsManager::extra_win);
    });
}

void SkinShopButton::Start() {
    m_uiView->onShowStarted.Add(this, &SkinShopButton::OnShow);
    // Sets the initial state by hand, since the subscription covers only later showings.
    OnShow();
}

void SkinShopButton::OnShow() { Owner().SetActive(Dosage::EnableSkins); }

}  // namespace kavrel
