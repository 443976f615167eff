/*
 * Decides whether the player may buy an item and carries the purchase out. A refusal goes straight
 * to the callback; otherwise the currency handles the payment and reports to a delivery step,
 * which uses or stores the item before it passes the result on.
 */
#include "framework/economy/GShop.h"

#include "framework/core/NGameplayCore.h"

namespace kavrel::inline NarvLib {

using enum GShop::EPurchaseResult;

GShop::EPurchaseResult GShop::CanPurchase(Ref<GItem> item, int quantity) const {
    return CanPurchase(item, item->GetDefaultWorth().Currency, quantity);
}

GShop::EPurchaseResult GShop::CanPurchase(Ref<GItem> item, Ref<GCurrency> currency, int quantity) const {
    const GInventory& inventory = PlayerInventory();
    // Room is checked before money, so a full stack gives CANT_STORE even when the price is too
    // high as well.
    if (!item->IsUsedUpAtOnce() && !inventory.HasRoomForItem(item, quantity)) return CANT_STORE;
    if (!currency) return TRANSACTION_FAILED;
    // Such a currency has no amount in the wallet to compare, so its own transaction decides.
    if (currency->IsIndependent()) return VALID;
    // A price of 50 for 3 units needs 150: 149 is refused and exactly 150 is enough.
    return inventory.GetMoney(currency) < item->GetWorthForCurrency(currency).Amount * quantity ? CANT_AFFORD
                                                                                                : VALID;
}

void GShop::PurchaseItem(Ref<GItem> item, Callback onPurchaseResult, int quantity) const {
    PurchaseItem(item, item->GetDefaultWorth().Currency, std::move(onPurchaseResult), quantity);
}

void GShop::PurchaseItem(Ref<GItem> item, Ref<GCurrency> currency, Callback onPurchaseResult,
                         int quantity) const {
    if (const EPurchaseResult verdict = CanPurchase(item, currency, quantity); verdict != VALID) {
        return onPurchaseResult(verdict);
    }
    // Captures copies, because a currency may report after this call has returned.
    const auto deliver = [=](bool paid) {
        if (!paid) return onPurchaseResult(TRANSACTION_FAILED);
        // An item with AutoUse alone is used and also stored; one that is Consumable too is only
        // used.
        if (item->AutoUse) item->Use(quantity);
        if (!item->IsUsedUpAtOnce()) PlayerInventory().AddItem(item, quantity);
        onPurchaseResult(VALID);
    };
    currency->HandleTransaction(deliver, item->GetWorthForCurrency(currency).Amount * quantity);
}

}  // namespace kavrel::inline NarvLib
