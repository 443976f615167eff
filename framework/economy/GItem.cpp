/*
 * Implements payment from the wallet, the price lookups and the display texts of currencies and
 * items. An item's prices are a list of amounts, each with its currency. An item without any gives
 * a default price with a null currency, which GShop answers with a failed transaction if the item
 * could be stored.
 */
#include "framework/economy/GItem.h"

#include "framework/core/NGameplayCore.h"
#include "framework/text/I18n.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/scene/Type.h"
#include "platform/ui/Sprite.h"

namespace kavrel::inline NarvLib {

void GCurrency::Describe(Type<GCurrency>& type) {
    type.Field("Name", &GCurrency::Name).Field("Icon", &GCurrency::Icon);
}

void GSoftCurrency::HandleTransaction(Delegate<bool> resultCallback, float price) {
    // Success is reported without a look at the wallet, so the caller has to check the price
    // beforehand, as GShop does. The callback still sees the money from before the spend.
    resultCallback(true);
    PlayerInventory().RemoveMoney(this, price);
}

std::string GSoftCurrency::GetDisplayPrice(float price) const {
    // The text's key comes from the lowercased name: "Gold" looks up "currency_gold", with the
    // price passed as a whole number.
    return I18n::GetString("currency_" + ToLower(Name), ToInt(price));
}

void GCurrencyAmount::Describe(Type<GCurrencyAmount>& type) {
    type.Field("Currency", &GCurrencyAmount::Currency).Field("Amount", &GCurrencyAmount::Amount);
}

void GItem::Describe(Type<GItem>& type) {
    type.Field("Name", &GItem::Name)
        .Field("Icon", &GItem::Icon)
        .Field("IconColor", &GItem::IconColor)
        .Field("Worth", &GItem::Worth)
        .Field("MaxQuantity", &GItem::MaxQuantity)
        .Field("Consumable", &GItem::Consumable)
        .Field("AutoUse", &GItem::AutoUse)
        .Field("ItemRarity", &GItem::ItemRarity)
        .Field("PreviewObject", &GItem::PreviewObject)
        .Field("PreviewCameraDistance", &GItem::PreviewCameraDistance)
        .Field("PreviewLocalOffset", &GItem::PreviewLocalOffset)
        .Field("PreviewStartRotation", &GItem::PreviewStartRotation)
        .Field("PreviewRotateAxis", &GItem::PreviewRotateAxis)
        .Field("LightIntensity", &GItem::LightIntensity);
}

// The base answer is the icon, even when PreviewObject is set; an item type that shows something
// else overrides this.
Ref<Object> GItem::GetPreviewObject() const { return Icon; }

// Here the name goes into the key with its case unchanged, so renaming an item also needs a text
// under the new key.
std::string GItem::GetDisplayName() const { return I18n::GetString("item_name_" + Name); }

GCurrencyAmount GItem::GetDefaultWorth() const {
    if (!Worth.empty()) return Worth.front();
    Log::Warning("Trying to get worth of item {} but this item has no worth", Asset::Name());
    return {};
}

GCurrencyAmount GItem::GetWorthForCurrency(Ref<GCurrency> currency) const {
    // The first match counts, so a second price in the same currency has no effect.
    const auto found = std::ranges::find(Worth, currency, &GCurrencyAmount::Currency);
    if (found != Worth.end()) return *found;
    Log::Warning("Trying to get {} worth of item {} but this item has no such worth", currency->Asset::Name(),
                 Asset::Name());
    return {};
}

}  // namespace kavrel::inline NarvLib
