#pragma once

#include <map>

#include "framework/economy/GItem.h"

namespace kavrel {
class Json;
}

namespace kavrel::inline NarvLib {

struct GItemStack {
    Ref<GItem> Item;
    int Quantity = 0;
};

/// Stacks of items and a wallet. A refusal is a result or a warning, never an exception.
///
/// Whatever spends money or an exchange product stores what it buys in the same step; where the two are kept
/// in different files (this inventory is in the save, the products in the preferences), it stores what it
/// buys first and the spend second, so that a kill in between can only give, never take: an exchange product
/// is spent through SpendProduct (ProductSpend.h), whose spend waits off the disk until what it buys is
/// there. A coin spend and its purchase are in this one record. A reward is added when it is decided, and an
/// animation only shows what is already stored. The places that spend or pay out are listed in
/// docs/services.md.
class GInventory {
public:
    enum class EAddItemResult { VALID, CANT_STORE, INVALID_ITEM };
    /// The currency, its new amount and its old amount.
    using WalletEvent = Event<Ref<GCurrency>, float, float>;

    static void Describe(Type<GInventory>& type);

    /// Raised for every currency, after that currency's own callbacks.
    WalletEvent OnGlobalWalletUpdated;

    EAddItemResult AddItem(Ref<GItem> item, int quantity = 1);
    /// A consumable loses one unit, whatever the quantity.
    bool UseItem(Ref<GItem> item, int quantity = 1);
    bool RemoveItem(Ref<GItem> item, int quantity = 1);
    bool HasRoomForItem(Ref<GItem> item, int quantity) const;
    bool CanStoreItem(Ref<GItem> item, int quantity) const;
    /// Throws std::out_of_range when none is held.
    const GItemStack& GetItem(Ref<GItem> item) const { return m_items.at(item); }
    int GetItemQuantity(Ref<GItem> item) const;
    bool HasItem(Ref<GItem> item) const;

    bool HasCurrency(Ref<GCurrency> currency) const { return m_wallet.contains(currency); }
    float GetMoney(Ref<GCurrency> currency) const {
        return HasCurrency(currency) ? m_wallet.at(currency) : 0;
    }
    void AddMoney(Ref<GCurrency> currency, float amount);
    /// Stops at 0.
    void RemoveMoney(Ref<GCurrency> currency, float amount);
    /// An amount of 0 or less is ignored.
    void SetMoney(Ref<GCurrency> currency, float amount);
    /// A currency that the wallet has never held affords nothing, not even 0.
    bool CanAfford(Ref<GCurrency> currency, float amount) const {
        return HasCurrency(currency) && amount <= GetMoney(currency);
    }
    bool CanAfford(GCurrencyAmount cost) const { return CanAfford(cost.Currency, cost.Amount); }

    void RegisterOnMoneyChange(Ref<GCurrency> currency, WalletEvent::Subscriber callback);
    void UnregisterOnMoneyChange(Ref<GCurrency> currency, const WalletEvent::Subscriber& callback);

private:
    void Store(Ref<GCurrency> currency, float amount);
    Json SaveItems() const;
    void LoadItems(const Json& saved);
    Json SaveWallet() const;
    void LoadWallet(const Json& saved);

    std::map<Ref<GItem>, GItemStack> m_items;
    std::map<Ref<GCurrency>, float> m_wallet;
    std::map<Ref<GCurrency>, WalletEvent> m_onWalletUpdated;
};

}  // namespace kavrel::inline NarvLib
