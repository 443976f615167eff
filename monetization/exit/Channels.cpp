/*
 * Small components fit their objects to the store channel when they start. Those for Oppo and Vivo
 * destroy their whole object on other channels, while the 4399 and common ones leave it as it is
 * and merely do nothing. The common channel's component also fills the player's inventory from the
 * shops' own page settings.
 */
#include "monetization/exit/Channels.h"

#include "framework/core/NGameplayCore.h"
#include "framework/shop/ShopUIManager.h"
#include "meta/settings/GameSettings.h"
#include "monetization/ads/MonetizationSettings.h"
#include "monetization/ads/OmniAdsManager.h"
#include "monetization/sdk/PayManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace kavrel {

namespace {

constexpr float kReviewMoney = 999999;

GItemList ItemsOf(std::initializer_list<ShopType> types) {
    GItemList items;
    for (const ShopType type : types) {
        const Ref<ShopUIManager> shop = ShopUIManager::Of(type);
        // A shop that is not there adds nothing, so the result may be empty; an item listed on two
        // pages appears twice.
        if (!shop) continue;
        for (const ShopPage& page : shop->m_shopSettings->ShopPage)
            items.insert(items.end(), page.Items.begin(), page.Items.end());
    }
    return items;
}

}  // namespace

void MoreGameBtn::Start() {
    if (!OmniAdsManager::IsOppoChannel()) return Destroy(Owner());
    if (const auto button = Owner().GetComponent<Button>())
        button->onClick.Add(this, &MoreGameBtn::OpebMoreGame);
}

void MoreGameBtn::OpebMoreGame() { Omni::PayManager::Instance()->OpenMoreGame(); }

void OppoChannelSetting::Start() {
    if (!OmniAdsManager::IsOppoChannel()) Destroy(Owner());
}

void VivoEmailAddressText::Start() {
    if (!OmniAdsManager::IsVivoChannel()) return Destroy(Owner());
    Owner().GetComponent<Text>()->SetText(MonetizationSettings::Get().contactText);
}

void Channel4399Setting::Start() {
    if (OmniAdsManager::Is4399Channel()) Owner().GetComponent<Text>()->SetText("继续");
}

void CommonChannelSetting::Start() {
    if (!OmniAdsManager::IsCommonChannel()) return;
    GInventory& inventory = PlayerInventory();
    for (const Ref<GItem> item : ItemsOf({ShopType::GUN, ShopType::HELICO, ShopType::RETICLE})) {
        // The golden variant comes along with a newly added skin, so a skin already owned is
        // skipped together with its variant.
        if (inventory.HasItem(item)) continue;
        inventory.AddItem(item, 1);
        if (const auto skin = item.As<SkinItem>(); skin && skin->m_goldenVariant)
            inventory.AddItem(skin->m_goldenVariant, 1);
    }
    for (const Ref<GItem> item : ItemsOf({ShopType::COLORSKIN, ShopType::SKIN})) {
        // Holding 0 or 1 of an item brings 2 more, while 2 or more is left alone. Items without a
        // PreviewObject are passed over.
        if (inventory.GetItemQuantity(item) <= 1 && item->PreviewObject) inventory.AddItem(item, 2);
    }
    // Sets the balance instead of adding to it, so a later start gives the same sum.
    inventory.SetMoney(SingletonHelper::Get<GameSettings>()->ZombieCurrency, kReviewMoney);
}

void GDPRButton::Start() { Owner().GetComponent<Button>()->onClick.Add(this, &GDPRButton::OnClick); }

}  // namespace kavrel
