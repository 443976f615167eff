/*
 * What the player may take at the end of a level is decided here: a skip or retry after a defeat,
 * multiplied money after a victory, and a free item for one who has been offline for a while. Each
 * offer is prepared when its view or game state begins and carried out in a button's callback.
 * Because such a callback can come twice or late, each one first checks that its offer still
 * stands. Levels, items and weapon are changed through the shared singletons and the main save
 * data.
 */
#include "monetization/offers/ResultOffers.h"

#include "framework/helpers/Helpers.h"
#include "framework/levels/LevelManager.h"
#include "framework/save/SaveManager.h"
#include "framework/screens/ResultScreens.h"
#include "framework/shop/ShopUIManager.h"
#include "framework/text/I18n.h"
#include "gameplay/guns/InputController.h"
#include "meta/results/GaugeUI.h"
#include "meta/results/WinScreenTovin.h"
#include "meta/settings/GameSettings.h"
#include "monetization/ads/OmniAdsManager.h"
#include "monetization/ads/RewardedAdButton.h"
#include "platform/phone/Haptics.h"
#include "platform/render/Texture.h"
#include "platform/scene/Type.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tuning/Dosage.h"

namespace kavrel {

namespace {

using Lanthorn::Dosage;

// True for either scenario as long as the weapon holds a special bullet; with the plain RAYCAST
// there is nothing to keep, so the offer becomes a skip.
bool KeepsPowerOnRetry() {
    constexpr int kRetryScenario = 2;
    return (Dosage::LaserScenario == kRetryScenario || Dosage::PowerScenario == kRetryScenario) &&
           SingletonHelper::Get<InputController>()->BulletType != BulletType::RAYCAST;
}

bool IsOnAlternativeLevel() {
    const Ref<GameLevel> level = SingletonHelper::Get<LevelManager>()->CurrentLevel;
    return level && (level->LevelTag() == "boss" || level->LevelTag() == "bonus");
}

/// At random, from the cheapest pages that still have one.
Ref<GItem> PickItemNotOwned() {
    std::array types{ShopType::GUN, ShopType::HELICO, ShopType::RETICLE, ShopType::COLORSKIN};
    CollectionHelper::Shuffle(types);
    // Looks at the first page of each shop before the second of any, in one shuffled order of
    // shops. If the first pages are fully owned, the choice falls on the second pages, and after
    // the third the result is empty. Missing shops and shops with fewer pages are passed over.
    for (int page = 0; page < 3; ++page) {
        for (const ShopType type : types) {
            const Ref<ShopUIManager> shop = ShopUIManager::Of(type);
            if (!shop || page >= std::ssize(shop->m_shopSettings->ShopPage)) continue;
            // A separate list, so shuffling and erasing leave the shop's own page as it was.
            GItemList items = shop->PageSettings(page).Items;
            CollectionHelper::Shuffle(items);
            std::erase_if(items, [](Ref<GItem> item) { return MainSaveData().Inventory.HasItem(item); });
            if (!items.empty()) return items.front();
        }
    }
    return {};
}

// An item that is not a SkinItem simply gives false, so callers may pass other kinds.
bool IsSkinOf(SkinCategory category, Ref<GItem> item) {
    return item.As<SkinItem>() && item.As<SkinItem>()->Category() == category;
}

}  // namespace

void SkipLevelCallback::Describe(Type<SkipLevelCallback>& type) {
    type.Field("m_uiView", &SkipLevelCallback::m_uiView)
        .Field("m_rvBtn", &SkipLevelCallback::m_rvBtn)
        .Field("m_text", &SkipLevelCallback::m_text)
        .Field("m_energy_text", &SkipLevelCallback::m_energy_text)
        .Field("m_cancel_text", &SkipLevelCallback::m_cancel_text)
        .Method("OnSkipLevelClicked", &SkipLevelCallback::OnSkipLevelClicked)
        .Method("OnSkipLevelPaid", &SkipLevelCallback::OnSkipLevelPaid);
}

void SkipLevelCallback::Wake() { m_uiView->onShowStarted.Add(this, &SkipLevelCallback::OnShow); }

void SkipLevelCallback::OnShow() {
    // The same test picks the ad's code name and the texts, and Skip applies it again through the
    // same two helpers, so the label and the effect go together. Change one and the other has to
    // follow.
    const bool retries = IsOnAlternativeLevel() || KeepsPowerOnRetry();
    m_isOffered = true;
    m_rvBtn->m_rewardedCodeName = retries ? OmniAdsManager::level_fail_mfzs : OmniAdsManager::pass_mfzs;
    for (const Ref<Text> text : {m_text, m_energy_text})
        text->SetText(I18n::GetString(retries ? "ui_power_endgame_retry" : "ui_skip_level"));
    m_cancel_text->SetText(retries ? "放弃" : "重来");
}

void SkipLevelCallback::Skip(bool paid) {
    // The offer is used up before the state is checked, so a second call does nothing until OnShow
    // offers again, even if the first came outside the game over.
    if (!std::exchange(m_isOffered, false) || GameState() != NEGameState::GAMEOVER) return;
    // What a paid skip buys is stored before the skip is spent, which is in another file: a retry in the same
    // write of the preferences, the next level in the save.
    InputController& weapon = *SingletonHelper::Get<InputController>();
    LevelManager& levels = *SingletonHelper::Get<LevelManager>();
    const bool keepsPower = KeepsPowerOnRetry();
    if (keepsPower) weapon.ShallKeepBulletTypeOnGameOver = true;
    if (keepsPower && paid) weapon.KeepForRetry();
    // Three outcomes: an alternative level is loaded again, a kept bullet repeats the same level,
    // and otherwise the player moves on, from level 7 to 8 for instance. Both of the first two can
    // apply together, and neither touches the saved level.
    if (IsOnAlternativeLevel()) {
        levels.ShouldLoadAlternativeLevel = true;
        if (paid) levels.KeepAlternativeLevel();
    } else if (!keepsPower) {
        // The sum is made in floating point, where adding one to the largest int does not
        // overflow, and ToInt turns it back.
        MainSaveData().Level = ToInt(MainSaveData().Level + 1.0);
        SingletonHelper::Get<SaveManager>()->SaveMainData();
    }
    Owner().GetComponentInParent<GameOverScreen>()->EndGameOver();
    OmniAdsManager::instance->OnInGame(false, true, false);
}

void MultiplyCoinCallback::Describe(Type<MultiplyCoinCallback>& type) {
    type.Field("m_uiView", &MultiplyCoinCallback::m_uiView)
        .Field("m_isGaugeButton", &MultiplyCoinCallback::m_isGaugeButton)
        .Field("m_gaugeUI", &MultiplyCoinCallback::m_gaugeUI)
        .Method("OnMultiplyCoinClicked", &MultiplyCoinCallback::OnMultiplyCoinClicked);
}

void MultiplyCoinCallback::Start() { m_uiView->onShowStarted.Add(this, &MultiplyCoinCallback::OnShow); }

// There is a gauge button and a plain one, and the setting leaves just the matching one active.
// The call comes from the view's event, so a button that was switched off can return at a later
// showing.
void MultiplyCoinCallback::OnShow() {
    Owner().SetActive(m_isGaugeButton == Dosage::UseGaugeForVictoryRV.GetValue());
}

void MultiplyCoinCallback::OnMultiplyCoinClicked() {
    const Ref<WinScreenTovin> screen = Owner().GetComponentInParent<WinScreenTovin>();
    if (!screen->IsOfferingMoney()) return;
    auto multiplier = static_cast<float>(Dosage::EndGameMultiplier.GetValue());
    // With EndGameMultiplier at 3 and the gauge on a slot worth 5, the gauge button gives 5 and
    // the plain one 3. The slot is read before the gauge is paused.
    if (m_isGaugeButton) {
        multiplier = m_gaugeUI->GetCurrentSlot().Multiplier;
        m_gaugeUI->Paused = true;
    }
    // Has to precede OnClick, so that the screen carries on with the multiplied sum.
    SingletonHelper::Get<LevelManager>()->MultiplyLevelCurrency(
        SingletonHelper::Get<GameSettings>()->ZombieCurrency, multiplier);
    screen->OnClick(true);
}

void NetworkReminder::Describe(Type<NetworkReminder>& type) {
    type.Field("m_previewRenderTexturePrefab", &NetworkReminder::m_previewRenderTexturePrefab)
        .Field("m_globalPreview", &NetworkReminder::m_globalPreview)
        .Method("OnReward", &NetworkReminder::OnReward)
        .Method("ClosePopup", &NetworkReminder::ClosePopup)
        .Method("PlayHaptic", [](NetworkReminder&) { Haptics::Play(HapticType::Selection); });
}

void NetworkReminder::Wake() {
    SingletonHelper::InitSingleton<NetworkReminder>(this);
    m_view = Owner().GetComponent<UiView>();
    for (const NEGameState state : {NEGameState::VICTORY, NEGameState::GAMEOVER}) {
        SingletonHelper::Get<NGameManager>()->RegisterOnEnterState(state,
                                                                   {this, &NetworkReminder::UpdateState});
    }
    m_preview.Init(m_previewRenderTexturePrefab, *m_globalPreview);
    m_timeUntilNextAsk = Dosage::NetworkReminderAskFrequency;
}

void NetworkReminder::UpdateState() {
    if (!Dosage::EnableNetworkReminder) return;
    // Counts finished levels in a row without a connection. At a frequency of 3 it goes 2, 1, 0
    // and the popup opens at 0; a single finish online sets it back to 3.
    m_timeUntilNextAsk =
        Device::IsInternetReachable() ? int{Dosage::NetworkReminderAskFrequency} : m_timeUntilNextAsk - 1;
    if (m_timeUntilNextAsk <= 0) Show();
}

void NetworkReminder::Show() {
    const Ref<GItem> item = PickItemNotOwned();
    // With nothing left to give, the count stays at or below 0, so the next finish offline
    // searches again.
    if (!item) return;
    UiEvents::Send("ShowOnlyTodayOffer");
    m_preview.Show(item, !IsSkinOf(SkinCategory::PAWN_SKIN, item));
}

void NetworkReminder::Update() {
    const Ref<GItem> item = m_preview.Item();
    if (!item || m_view->IsHidden()) return;
    // Gun skins lose their sideways offset but keep the other two axes.
    const Vector3 offset =
        item->PreviewLocalOffset * Vector3(IsSkinOf(SkinCategory::GUN, item) ? 0 : 1, 1, 1);
    m_preview.Render(offset, IsSkinOf(SkinCategory::PAWN_SKIN, item) ? 0 : 70);
}

void NetworkReminder::OnReward() {
    // Zero or less means the offer is still open; both claiming and closing normally raise the
    // count, so a second reward is ignored.
    if (m_timeUntilNextAsk > 0) return;
    MainSaveData().Inventory.AddItem(m_preview.Item(), 1);
    m_preview.Item()->Use(1);
    // Must be set before ClosePopup, which puts in the refusal's interval if the count is still 0
    // or less. With 10 for a claim and 5 for a refusal, the close finds 10 and leaves it.
    m_timeUntilNextAsk = Dosage::NetworkReminderClaimNextAskIn;
    ClosePopup();
}

void NetworkReminder::ClosePopup() {
    if (m_timeUntilNextAsk <= 0) m_timeUntilNextAsk = Dosage::NetworkReminderNoThanksNextAskIn;
    UiEvents::Send("HideOnlyTodayOffer");
}

}  // namespace kavrel
