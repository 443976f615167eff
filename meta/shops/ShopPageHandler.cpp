/*
 * Connects a shop screen to the game's prices, save data and ads. Wake puts the tuned prices into
 * the shop's settings and Start hooks up the view, page and skin events, which drive the rest. A
 * page change moves the tab highlight and refreshes the buy buttons, while a skin change recolours
 * the backdrop and updates the golden panel. Progress towards a golden gun has no counter of its
 * own: it is the quantity of the golden variant in the player's inventory, which RefreshAdAmount
 * reads and OnRewardedAdUpdated raises.
 */
#include "meta/shops/ShopPageHandler.h"

#include "framework/core/NGameplayCore.h"
#include "framework/save/SaveManager.h"
#include "framework/shop/ShopButtons.h"
#include "framework/shop/ShopUIItemSlot.h"
#include "framework/shop/ShopUIManager.h"
#include "framework/text/I18n.h"
#include "framework/time/ComponentExt.h"
#include "kit/effects/ShaderProperties.h"
#include "meta/shops/GoldGunScreen.h"
#include "meta/widgets/Widgets.h"
#include "monetization/ads/AdPlacement.h"
#include "monetization/ads/AdUnits.h"
#include "monetization/ads/OmniAdsManager.h"
#include "monetization/exchange/ExchangeManager.h"
#include "platform/assets/Assets.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/phone/Haptics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr float kTabSeconds = 0.3f;
constexpr float kBackgroundSeconds = 0.6f;
constexpr std::array kGradientProperties{ShaderProperties::TopColor, ShaderProperties::BottomColor};

// A reference into the save data, so what is equipped through it changes the save's own object and
// not a copy.
SkinInventory& Equipped() { return MainSaveData().EquippedSkin; }

/// By page. None for the shop whose prices are its own data.
std::vector<float> TunedPrices(ShopType type) {
    // The order matters: ApplyTunedPrices gives the first price to page 0, the second to page 1
    // and the third to page 2.
    const auto prices = [](float common, float epic, float legendary) {
        return std::vector{common, epic, legendary};
    };
    switch (type) {
        case ShopType::GUN:
            return prices(Dosage::CommonSkinPrice, Dosage::EpicSkinPrice, Dosage::LegendarySkinPrice);
        case ShopType::HELICO:
            return prices(Dosage::CommonHelicoSkinPrice, Dosage::EpicHelicoSkinPrice,
                          Dosage::LegendaryHelicoSkinPrice);
        case ShopType::RETICLE:
            return prices(Dosage::CommonReticleSkinPrice, Dosage::EpicReticleSkinPrice,
                          Dosage::LegendaryReticleSkinPrice);
        case ShopType::COLORSKIN:
            return prices(Dosage::CommonBasicSkinPrice, Dosage::EpicBasicSkinPrice,
                          Dosage::LegendaryBasicSkinPrice);
        case ShopType::SKIN: break;
    }
    return {};
}

}  // namespace

// Goes through the gun shop's manager instead of a handler's own, so the answer does not depend on
// which shop is asking.
Ref<SkinItem> EquippedBaseGun() {
    return ShopUIManager::Of(ShopType::GUN)->GetRealSkin(Equipped().GetCurrentSkin(SkinCategory::GUN));
}

void ShopPageHandler::Describe(Type<ShopPageHandler>& type) {
    using Self = ShopPageHandler;
    // OnViewHide, unlike OnViewShow, is not subscribed in Start. It is reached through the name
    // given here, so the string has to stay in step with whatever refers to it.
    type.Field("m_shopUIManager", &Self::m_shopUIManager)
        .Field("m_sliderButton", &Self::m_sliderButton)
        .Field("m_sliderColor", &Self::m_sliderColor)
        .Field("m_previewBackground", &Self::m_previewBackground)
        .Field("m_buttonsPositions", &Self::m_buttonsPositions)
        .Field("m_goldUnlockedPanel", &Self::m_goldUnlockedPanel)
        .Field("m_goldLockedPanel", &Self::m_goldLockedPanel)
        .Field("m_useGoldObject", &Self::m_useGoldObject)
        .Field("m_adsCount", &Self::m_adsCount)
        .Field("m_buttonColor", &Self::m_buttonColor)
        .Field("m_buttonText", &Self::m_buttonText)
        .Field("m_topColor", &Self::m_topColor)
        .Field("m_bottomColor", &Self::m_bottomColor)
        .Field("m_backgroundParticleSystem", &Self::m_backgroundParticleSystem)
        .Field("m_goldBackgroundParticleSystem", &Self::m_goldBackgroundParticleSystem)
        .Field("m_hideGoldGunPanel", &Self::m_hideGoldGunPanel)
        .Method("OnViewHide", &Self::OnViewHide)
        .Method("SwitchGold", &Self::SwitchGold)
        .Method("OnRewardedAdRewarded", [](Self&) { OnRewardedAdRewardedStatic(); });
}

void ShopPageHandler::Wake() {
    RandomUnlockButton::OnItemPickEvent.Add(this, &ShopPageHandler::RefreshCurrentButtons);
    ExchangeManager::OnExchangeSuccess.Add(this, &ShopPageHandler::RefreshCurrentButtons);
    // Each handler subscribed here adds a golden variant for every video, so a shop without the
    // gold panel must stay out or the video would count twice.
    if (!m_hideGoldGunPanel) OnGoldGunRewardedAd->Add(this, &ShopPageHandler::OnRewardedAdUpdated);
    ApplyTunedPrices();
    // The first page speaks for the whole shop: skin changes of any other category are ignored in
    // OnSkinChanged.
    m_skinCategory = m_shopUIManager->PageSettings(0).SkinCategory;
}

void ShopPageHandler::ApplyTunedPrices() const {
    ShopSettings& settings = *m_shopUIManager->m_shopSettings;
    // Each tuned price needs a page of its own. An empty list skips the loop and leaves the page
    // costs as they were, but the ad reward below is set for every type of shop.
    for (size_t page = 0; const float price : TunedPrices(m_shopUIManager->m_shopType)) {
        settings.ShopPage.at(page++).RandomItemCost.Amount = price;
    }
    settings.AdReward.Amount = Dosage::DollarEarnedByRV;
}

void ShopPageHandler::Start() {
    m_shopUIManager->UIView().onShowStarted.Add(this, &ShopPageHandler::OnViewShow);
    m_shopUIManager->OnPageChanged.Add(this, &ShopPageHandler::OnPageChanged);
    // OnSkinChanged tints this material, so the handler works on a copy; otherwise the colours
    // would be written into the material that other users of the asset share.
    m_previewBackground->material = Assets::Copy(m_previewBackground->material);
    m_previewBackground->material->Require(kGradientProperties, m_previewBackground->Path());
    // The tabs are measured a frame later, not here, because SettleLayout copies their position
    // and size onto the highlight.
    ComponentExt::InvokeNextFrame(this, {this, &ShopPageHandler::SettleLayout});
    Equipped().OnSkinChanged.Add(this, &ShopPageHandler::OnSkinChanged);
    // The subscription reports later changes only, so the skin already equipped is applied by
    // hand. With nothing equipped, the backdrop keeps its colours until the first change.
    if (const Ref<SkinItem> skin = Equipped().GetCurrentSkin(m_skinCategory))
        OnSkinChanged(m_skinCategory, skin);
}

void ShopPageHandler::SettleLayout() {
    // Page 0 is the starting page, matching the initial tmpCurrentPage. The highlight is placed at
    // once here and is animated only by OnPageChanged.
    const RectTransform& tab = *m_buttonsPositions.at(0);
    m_sliderButton->Owner().SetPosition(tab.Owner().Position());
    m_sliderButton->SetSize({tab.Size().x, m_sliderButton->Size().y});
    m_sliderColor->SetColor(m_buttonColor.at(0));
    RefreshName(0, false);
    ComponentExt::InvokeNextFrame(this, {this, &ShopPageHandler::RefreshCurrentButtons});

    // The backdrop reaches up behind a notch, which the rest of the screen keeps clear of.
    if (const auto safeArea = m_previewBackground->Owner().GetComponentInParent<PinToSafeArea>()) {
        RectTransform& rect = m_previewBackground->GetRectTransform();
        // Turns the safe area's top inset into an equal overhang. With an OffsetMax.y of -80, the
        // backdrop's top offset becomes +80, and its other three offsets stay as they are.
        rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -safeArea->OffsetMax.y});
    }
}

void ShopPageHandler::OnViewShow() {
    if (m_shopUIManager->m_shopType == ShopType::GUN) {
        // Incremented before it is sent, so the event carries the number of this opening: a stored
        // 4 is saved and reported as 5.
        SDKInterface::TrackDesignEvent("ShopUIOpen", static_cast<float>(++MainSaveData().ShopOpenTime));
    }
    (IsGolden(Equipped().GetCurrentSkin(m_skinCategory)) ? m_goldBackgroundParticleSystem
                                                         : m_backgroundParticleSystem)
        ->Play();
    // The flag is shared by all shop screens, so OnViewHide has to clear it again, just as it
    // brings back the push item hidden here.
    IsShowing = true;
    OmniPushItem::HideCurrentOmniPushItem();
    RefreshCurrentButtons();
}

void ShopPageHandler::OnViewHide() {
    IsShowing = false;
    OmniPushItem::ShowCurrentOmniPushItem();
    // Unseen, they would go on being simulated, and the wrong one could still be running at the next showing.
    m_backgroundParticleSystem->Stop();
    m_goldBackgroundParticleSystem->Stop();
}

void ShopPageHandler::OnPageChanged(int newPage, int) {
    tmpCurrentPage = newPage;
    // Stops the tweens of the previous page change first. Two quick changes would otherwise leave
    // two sets pulling the same highlight to different tabs.
    for (const Tween& tween : m_highlightTweens) tween.Kill();
    const RectTransform& tab = *m_buttonsPositions.at(newPage);
    // The lambdas below capture this local reference, so they reach the slider without going
    // through the handler.
    const Ref<RectTransform> slider = m_sliderButton;
    m_highlightTweens = {
        Tween::Position(slider->Owner(), tab.Owner().Position(), kTabSeconds),
        Tween::Tint(m_sliderColor, m_buttonColor.at(newPage), kTabSeconds),
        Tween::Value(
            slider, [slider] { return slider->Size(); }, [slider](Vector2 size) { slider->SetSize(size); },
            Vector2(tab.Size().x, slider->Size().y), kTabSeconds)};
    RefreshName(newPage, true);
    RefreshButton(newPage);
}

// Without playTween only the text changes, as on first layout. With it, the name grows from
// nothing to full size, and a growth still running is stopped first so that the two don't fight
// over the scale.
void ShopPageHandler::RefreshName(int page, bool playTween) {
    m_buttonText->SetText(I18n::GetString("shop_page_name_" + m_shopUIManager->PageSettings(page).PageName));
    if (!playTween) return;
    m_lastTextSizeTween.Kill();
    m_lastTextSizeTween = Tween::Scale(m_buttonText->Owner(), 1, kTabSeconds).From(kZero);
}

// Counts from the slots' own flags, so the result is only as fresh as the slots on that page.
int ShopPageHandler::GetItemUnlockedAmount(int page) const {
    const auto& slots = m_shopUIManager->UIShopPages.at(page)->GetItemSlots();
    return static_cast<int>(
        std::ranges::count_if(slots, [](Ref<ShopUIItemSlot> slot) { return slot->UnlockedItem; }));
}

// Does nothing for a page that has no bottom panel. Both buttons disappear once the page is
// complete: with 9 items, 8 unlocked slots keep them and 9 remove them. The energy button also
// needs the exchange to be open.
void ShopPageHandler::RefreshButton(int page) const {
    const Ref<UnlockRandomBottomPanel> panel = m_shopUIManager->GetBottomPanelForPage(page);
    if (!panel) return;
    const ShopPage& settings = m_shopUIManager->PageSettings(page);
    const bool hasLocked = GetItemUnlockedAmount(page) < std::ssize(settings.Items);
    panel->energyButton->Init(ExchangeManager::GetProductAmount(settings.costProductId), settings.costEnergy,
                              settings.costProductId);
    panel->buyButton->SetActive(hasLocked);
    panel->energyButton->Owner().SetActive(hasLocked && OmniAdsManager::OpenExchange);
}

// A golden gun is recognised by having no golden variant itself, so any gun without one counts as
// golden here. Null and skins of other categories do not.
bool ShopPageHandler::IsGolden(Ref<SkinItem> skin) const {
    return m_skinCategory == SkinCategory::GUN && skin && !skin->m_goldenVariant;
}

// Takes the skin as equipped, which may be a golden one, and uses the listed gun behind it to find
// the page and its colours. A skin that is on no page changes nothing.
void ShopPageHandler::OnSkinChanged(SkinCategory category, Ref<SkinItem> skin) {
    if (category != m_skinCategory) return;
    const Ref<SkinItem> real = m_shopUIManager->GetRealSkin(skin);
    const int page = m_shopUIManager->GetPageForItem(real);
    if (page < 0) return;

    for (const Tween& tween : m_backgroundTweens) tween.Kill();
    const Ref<Material> background = m_previewBackground->material;
    m_backgroundTweens = {
        Tween::Tint(background, ShaderProperties::TopColor, m_topColor.at(page), kBackgroundSeconds),
        Tween::Tint(background, ShaderProperties::BottomColor, m_bottomColor.at(page), kBackgroundSeconds)};
    if (!m_hideGoldGunPanel) {
        // Asks about the equipped skin, not the listed one: the marker shows only while the golden
        // variant itself is in use.
        m_useGoldObject->SetActive(!skin->m_goldenVariant);
        RefreshAdAmount(real);
    }
    // While the screen is hidden no particles are started; OnViewShow picks the right system at
    // the next showing.
    if (!m_shopUIManager->UIView().IsShown()) return;
    (IsGolden(skin) ? m_backgroundParticleSystem : m_goldBackgroundParticleSystem)->Stop();
    (IsGolden(skin) ? m_goldBackgroundParticleSystem : m_backgroundParticleSystem)->Play();
}

// Expects the listed gun, not its golden variant, since the count is read from the variant. With 3
// videos needed, a quantity of 2 shows the locked panel and "2 / 3", and 3 shows the unlocked one.
// The first default skin is never offered in gold, so both panels stay off for it.
void ShopPageHandler::RefreshAdAmount(Ref<SkinItem> skin) const {
    const bool offered = skin != SingletonHelper::Get<SkinSettings>()->DefaultSkins.at(0);
    const int watched = PlayerInventory().GetItemQuantity(skin->m_goldenVariant);
    const int needed = GoldGunScreen::GetNeededAds(skin);
    m_goldLockedPanel->SetActive(offered && watched < needed);
    m_goldUnlockedPanel->SetActive(offered && watched >= needed);
    m_adsCount->SetText(Format("{0} / {1}", watched, needed));
}

// The video is booked before the panel is refreshed and the total compared, so both include it.
// With 3 needed and 2 booked, this call makes it 3 and equips the golden gun. Below the total, the
// equipped skin stays as it is.
void ShopPageHandler::OnRewardedAdUpdated() const {
    const Ref<SkinItem> gun = EquippedBaseGun();
    PlayerInventory().AddItem(gun->m_goldenVariant, 1);
    RefreshAdAmount(gun);
    if (PlayerInventory().GetItemQuantity(gun->m_goldenVariant) >= GoldGunScreen::GetNeededAds(gun)) {
        Equipped().EquipSkin(SkinCategory::GUN, gun->m_goldenVariant);
    }
}

void ShopPageHandler::SwitchGold() {
    Haptics::Play(HapticType::Selection);
    const Ref<SkinItem> gun = EquippedBaseGun();
    // Compares with the listed gun: if that one is equipped the golden variant replaces it,
    // otherwise the golden one is in use and the listed gun comes back.
    Equipped().EquipSkin(SkinCategory::GUN, Equipped().HasSkinEquipped(gun) ? gun->m_goldenVariant : gun);
}

}  // namespace kavrel
