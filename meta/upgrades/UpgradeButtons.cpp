/*
 * Implements the upgrade buttons, with the buying and drawing in the base class and the level,
 * price and effect supplied by each subclass. RefreshText reads money, price and ad availability,
 * stores the outcome in isRV and draws it; OnClick later acts on that stored choice. A purchase
 * upgrades at once, while a video upgrades in OnRewardedAd when it reports success. Anything that
 * changes the level or the offer must end in RefreshText, or the button shows and does something
 * outdated.
 */
#include "meta/upgrades/UpgradeButtons.h"

#include "framework/core/NGameplayCore.h"
#include "framework/text/I18n.h"
#include "meta/settings/GameSettings.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/widgets/Widgets.h"
#include "monetization/ads/AdUnits.h"
#include "monetization/ads/OmniAdsManager.h"
#include "platform/base/Text.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/phone/Haptics.h"
#include "platform/scene/Type.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

const GameSettings& Settings() { return *SingletonHelper::Get<GameSettings>(); }
float Money() { return PlayerInventory().GetMoney(Settings().ZombieCurrency); }

}  // namespace

void UpgradeButtonAbstract::Describe(Type<UpgradeButtonAbstract>& type) {
    using Self = UpgradeButtonAbstract;
    type.Field("m_uiView", &Self::m_uiView)
        .Field("m_levelText", &Self::m_levelText)
        .Field("m_priceText", &Self::m_priceText)
        .Field("m_arrow", &Self::m_arrow)
        .Field("m_priceIcon", &Self::m_priceIcon)
        .Field("m_rewardedAdName", &Self::m_rewardedAdName)
        .Field("m_rvAvailableFX", &Self::m_rvAvailableFX)
        .Field("m_freeRVSprite", &Self::m_freeRVSprite)
        .Field("m_foregroundImage", &Self::m_foregroundImage)
        .Field("m_punchScale", &Self::m_punchScale)
        .Method("OnClick", &Self::OnClick)
        .Method("OnClickFree", &Self::OnClickFree);
}

UpgradeManager& UpgradeButtonAbstract::Manager() { return *SingletonHelper::Get<UpgradeManager>(); }

void UpgradeButtonAbstract::Start() {
    // Has to be saved before the first RefreshText, which may put the free sprite in its place.
    // ShowPrice restores it from here.
    m_originalSprite = m_foregroundImage->GetSprite();
    m_uiView->onShowStarted.Add(this, &UpgradeButtonAbstract::RefreshText);
    const auto onMoneyChange = [this] {
        // A hidden view can skip the work, because onShowStarted refreshes the text anyway.
        if (!m_uiView->IsHidden()) RefreshText();
    };
    PlayerInventory().RegisterOnMoneyChange(Settings().ZombieCurrency, {this, onMoneyChange});
    RefreshText();
}

void UpgradeButtonAbstract::Update() {
    const bool showing = !m_uiView->IsHidden();
    // Asks again only while no ad is known to be available. The timer stands still while the view
    // is hidden.
    if (showing && !m_isAdAvailable && (timer -= Time::RealDelta()) <= 0) {
        RefreshText();
        timer = kSecondsBetweenAsks;
    }
    if (!std::exchange(isViewShowing, showing) && showing) {
        // On a new showing the first ask comes after a tenth of a second, not after the full wait.
        timer = 0.1f;
        isCheckShowWhenRVReady = false;
    }
    // The flag is last in the condition, so it is set only once an ad is there. If the ad turns up
    // late, it is still reported, once per showing.
    if (showing && m_isAdAvailable && !std::exchange(isCheckShowWhenRVReady, true)) {
        OmniAdsManager::OnShowRewardedVideoBtn(m_rewardedAdName);
    }
}

void UpgradeButtonAbstract::RefreshText() {
    // Levels are stored from 0 and shown from 1.
    m_levelText->SetText(I18n::GetString("ui_home_lvl", GetCurrentLevel() + 1));
    // Returns with isRV left as it was, which does no harm because OnClick tests the maximum
    // before it reads isRV.
    if (MaxLevelReached()) return ShowMaximum();

    const bool affordable = CanBuyUpgrade(Money());
    m_isAdAvailable = OmniAdsManager::isRewardedAvailable(m_rewardedAdName);
    // Coins go before a video. At a price of 100, a player with 120 sees the price and the arrow;
    // one with 50 sees the video offer if an ad is available, and otherwise the price in the
    // colour for too little money.
    isRV = m_isAdAvailable && !affordable;
    isRV ? ShowVideoOffer() : ShowPrice(affordable);
    m_arrow->SetActive(affordable);
}

void UpgradeButtonAbstract::ShowMaximum() {
    // Clears the sprite, effect and punch of a video offer first; the lines below then replace the
    // price text.
    ShowPrice(false);
    m_priceText->SetText(ToUpper(I18n::GetString("ui_home_max")));
    m_priceText->SetColor(kWhite);
    m_priceIcon->SetEnabled(false);
    m_arrow->SetActive(false);
}

// Whatever is changed here has to be set in ShowPrice too, as that is what undoes a video offer.
void UpgradeButtonAbstract::ShowVideoOffer() {
    m_priceIcon->SetSprite(Settings().VideoIconButton);
    m_priceIcon->SetColor(Settings().FreeRewardTextColor);
    m_priceText->SetText(ToUpper(I18n::GetString("ui_home_free")));
    m_priceText->SetColor(Settings().FreeRewardTextColor);
    m_foregroundImage->SetSprite(m_freeRVSprite);
    m_rvAvailableFX->Play();
    m_punchScale->StartPunch();
}

void UpgradeButtonAbstract::ShowPrice(bool affordable) {
    m_priceIcon->SetSprite(Settings().DollarIconButton);
    m_priceIcon->SetColor(kWhite);
    m_priceText->SetText(std::to_string(GetPrice()));
    m_priceText->SetColor(affordable ? kWhite : Settings().NotEnoughMoneyTextColor);
    m_foregroundImage->SetSprite(m_originalSprite);
    m_rvAvailableFX->Stop();
    affordable ? m_punchScale->StartPunch() : m_punchScale->StopPunch();
}

// A free press goes straight to the upgrade. A press on a video offer returns without one, and
// OnRewardedAd grants it later.
void UpgradeButtonAbstract::OnClick() {
    if (MaxLevelReached()) return;
    if (!isFree) {
        if (!isRV && !CanBuyUpgrade(Money())) return;
        Haptics::Play(HapticType::Selection);
        if (isRV) return TriggerRewardedVideo();
        // The price is taken before the upgrade, because GetPrice follows the level and would
        // afterwards give the cost of the next one.
        PlayerInventory().RemoveMoney(Settings().ZombieCurrency, static_cast<float>(GetPrice()));
    }
    OnClickFree();
}

void UpgradeButtonAbstract::OnClickFree() {
    if (MaxLevelReached()) return;
    Upgrade();
    RefreshText();
}

void UpgradeButtonAbstract::TriggerRewardedVideo() {
    RewardedVideoAd::GetInstance()->ShowRewardedVideo(m_rewardedAdName,
                                                      {this, &UpgradeButtonAbstract::OnRewardedAd});
    RefreshText();
}

void UpgradeButtonAbstract::OnRewardedAd(bool success) {
    // The maximum is tested again, since the level may have changed after the video was requested.
    if (success && !MaxLevelReached()) {
        Upgrade();
        // No button returns -1 as its upgrade index; their indices run from 0 to 2.
        Manager().FreeIndex = -1;
    }
    m_isAdAvailable = false;
    RefreshText();
}

void UpgradeButtonAbstract::OnRewardedAdAvailabilityChanged(bool available) {
    m_isAdAvailable = available;
    if (!available) Manager().FreeIndex = -1;
    RefreshText();
}

bool TimeUpgradeButton::MaxLevelReached() const {
    // With >= a saved level above a lowered maximum still counts as reached.
    return GetCurrentLevel() >= Dosage::PassiveIncomeUpgradeMaxLevel;
}
int TimeUpgradeButton::GetCurrentLevel() const { return Manager().PassiveIncomeLevel(); }
int TimeUpgradeButton::GetPrice() const { return Manager().GetPassiveIncomeUpgradePrice(); }

void TimeUpgradeButton::Upgrade() {
    Manager().UpgradePassiveIncome(1);
    // Reads the level after the upgrade, so going from 0 to 1 reports 2, the number the button
    // shows. The first argument is false for income and true for citizens.
    OmniAdsManager::instance->OnUpgrade(false, GetCurrentLevel() + 1);
}

bool CitizenUpgradeButton::MaxLevelReached() const {
    return GetCurrentLevel() >= Dosage::CitizenUpgradeMaxLevel;
}
int CitizenUpgradeButton::GetCurrentLevel() const { return Manager().CitizenNumberLevel(); }
int CitizenUpgradeButton::GetPrice() const { return Manager().GetCitizenUpgradePrice(); }

void CitizenUpgradeButton::Upgrade() {
    Manager().UpgradeCitizen(1);
    OmniAdsManager::instance->OnUpgrade(true, GetCurrentLevel() + 1);
}

bool WeaponUpgradeButton::MaxLevelReached() const {
    return GetCurrentLevel() >= Dosage::WeaponUpgradeMaxLevel;
}
int WeaponUpgradeButton::GetCurrentLevel() const { return Manager().WeaponUpgradeLevel(); }
int WeaponUpgradeButton::GetPrice() const { return Manager().GetWeaponUpgradePrice(); }
void WeaponUpgradeButton::Upgrade() { Manager().UpgradeWeapon(1); }
// The tuning is read once, on waking; a later change does not show or hide the button.
void WeaponUpgradeButton::Wake() { Owner().SetActive(Dosage::DisplayWeaponUpgrade); }

}  // namespace kavrel
