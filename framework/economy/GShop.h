#pragma once

#include "framework/economy/GItem.h"

namespace kavrel::inline NarvLib {

/// The rules of buying for the player's inventory. Without a currency, that of the default price is used.
class GShop {
public:
    enum class EPurchaseResult { VALID, CANT_AFFORD, CANT_STORE, TRANSACTION_FAILED };
    using Callback = Delegate<EPurchaseResult>;

    EPurchaseResult CanPurchase(Ref<GItem> item, int quantity) const;
    EPurchaseResult CanPurchase(Ref<GItem> item, Ref<GCurrency> currency, int quantity) const;

    /// Calls back exactly once; with a soft currency, before the money is taken.
    void PurchaseItem(Ref<GItem> item, Callback onPurchaseResult, int quantity) const;
    void PurchaseItem(Ref<GItem> item, Ref<GCurrency> currency, Callback onPurchaseResult,
                      int quantity) const;
};

}  // namespace kavrel::inline NarvLib
