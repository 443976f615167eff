/*
 * Keeps item stacks and currency amounts in two maps and turns each into a JSON object for the
 * save. AddMoney, RemoveMoney and SetMoney check their input and then go through Store, which
 * changes the wallet and raises its events. Loading fills the maps directly and raises none. A
 * stack that falls to 0 is erased, so being in the item map means that some are held.
 */
#include "framework/economy/GInventory.h"

#include "framework/save/SavedAsset.h"
#include "framework/save/StoredNumbers.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace kavrel::inline NarvLib {

void GInventory::Describe(Type<GInventory>& type) {
    type.Property("m_items", &GInventory::SaveItems, &GInventory::LoadItems)
        .Property("m_wallet", &GInventory::SaveWallet, &GInventory::LoadWallet);
}

GInventory::EAddItemResult GInventory::AddItem(Ref<GItem> item, int quantity) {
    if (item->IsUsedUpAtOnce()) {
        Log::Warning("Tried to add {} in inventory but this item is marked as AutoUse & Consumable!",
                     item->Name);
        return EAddItemResult::INVALID_ITEM;
    }
    if (!HasRoomForItem(item, quantity)) return EAddItemResult::CANT_STORE;
    // An existing stack is left as it is and a new one starts at 0, so one line serves both: 2
    // held plus 3 added gives 5, and none held gives 3.
    m_items.try_emplace(item, GItemStack{item}).first->second.Quantity += quantity;
    Log::Info("m_items.Add{}", item->Asset::Name());
    return EAddItemResult::VALID;
}

bool GInventory::UseItem(Ref<GItem> item, int quantity) {
    if (!m_items.contains(item)) {
        Log::Warning("Trying to use {} but have none in inventory", item->Name);
        return false;
    }
    // The item is asked first, so a use that it refuses costs nothing.
    if (!item->Use(quantity)) return false;
    // RemoveItem has to run before the second lookup: the message is for the last unit, whose
    // removal erased the stack.
    if (item->Consumable && RemoveItem(item, 1) && !m_items.contains(item)) {
        Log::Info("m_items Remove{}, 0", item->Asset::Name());
    }
    return true;
}

bool GInventory::RemoveItem(Ref<GItem> item, int quantity) {
    const auto stack = m_items.find(item);
    if (stack == m_items.end()) return false;
    // Asking for more than is held empties the stack and still returns true: true means that a
    // stack was found, not that it covered the quantity.
    if ((stack->second.Quantity -= quantity) <= 0) m_items.erase(stack);
    return true;
}

bool GInventory::HasRoomForItem(Ref<GItem> item, int quantity) const {
    // The sum is made in 64 bits, since a large quantity could overflow an int and seem to fit.
    // With a maximum of 5 and 3 held, 2 more fit and 3 do not.
    return item->MaxQuantity >= int64_t{quantity} + GetItemQuantity(item);
}

bool GInventory::CanStoreItem(Ref<GItem> item, int quantity) const {
    return !item->IsUsedUpAtOnce() && HasRoomForItem(item, quantity);
}

int GInventory::GetItemQuantity(Ref<GItem> item) const {
    return m_items.contains(item) ? GetItem(item).Quantity : 0;
}

bool GInventory::HasItem(Ref<GItem> item) const {
    if (Application::IsDebugBuild()) {
        std::string held;
        for (const auto& [key, stack] : m_items)
            held += fmt::format("{},{}", key->Asset::Name(), stack.Quantity);
        Log::Info("HasItem{}", held);
    }
    return m_items.contains(item);
}

void GInventory::AddMoney(Ref<GCurrency> currency, float amount) {
    const std::string& name = currency->Asset::Name();
    if (currency->IsIndependent())
        return Log::Warning("Trying to store currency {} but it is independant!", name);
    // Zero passes, and gives a currency never held an entry of 0, after which CanAfford accepts a
    // cost of 0.
    if (amount < 0) return Log::Warning("Trying to store currency {} with a negative amount!", name);
    Store(currency, GetMoney(currency) + amount);
}

void GInventory::RemoveMoney(Ref<GCurrency> currency, float amount) {
    const std::string& name = currency->Asset::Name();
    if (currency->IsIndependent())
        return Log::Warning("Trying to remove currency {} but it is independant!", name);
    // Unlike in AddMoney, zero is refused here too, so a free purchase ends in this warning and
    // raises no wallet event.
    if (amount <= 0) return Log::Warning("Trying to remove currency {} with a negative amount!", name);
    if (!HasCurrency(currency))
        return Log::Warning("Trying to remove currency {} but it is not in wallet!", name);
    Store(currency, std::max(GetMoney(currency) - amount, 0.0f));
}

void GInventory::SetMoney(Ref<GCurrency> currency, float amount) {
    if (!currency->IsIndependent() && amount > 0) Store(currency, amount);
}

void GInventory::Store(Ref<GCurrency> currency, float amount) {
    // JSON has no such number, so one would make the whole save unreadable.
    if (!std::isfinite(amount)) return Log::Warning("The wallet cannot hold {}", amount);
    // A missing entry is created at 0, so the first payment reports an old amount of 0. The wallet
    // holds the new amount before the callbacks run, so one that calls GetMoney reads the same
    // value as it is passed.
    const float old = std::exchange(m_wallet[currency], amount);
    m_onWalletUpdated[currency](currency, amount, old);
    OnGlobalWalletUpdated(currency, amount, old);
}

void GInventory::RegisterOnMoneyChange(Ref<GCurrency> currency, WalletEvent::Subscriber callback) {
    // The callbacks have a map of their own, so one can be registered for a currency that the
    // wallet has never held.
    m_onWalletUpdated[currency].Add(std::move(callback));
}

void GInventory::UnregisterOnMoneyChange(Ref<GCurrency> currency, const WalletEvent::Subscriber& callback) {
    m_onWalletUpdated[currency].Remove(callback);
}

Json GInventory::SaveItems() const {
    Json saved = Json::Object();
    // The key is the asset's JSON form, which LoadItems looks up again; the item inside the stack
    // is rebuilt from it.
    for (const auto& [item, stack] : m_items) saved[ToJson(item).AsString()] = stack.Quantity;
    return saved;
}

void GInventory::LoadItems(const Json& saved) {
    m_items.clear();
    for (const auto& [id, quantity] : saved.AsObject()) {
        // An entry whose asset is not found is skipped, and the rest still load.
        if (const auto item = FindSavedAsset<GItem>(id))
            m_items[item] = {item, StoredCount(FromJson<int>(quantity))};
    }
}

Json GInventory::SaveWallet() const { return ToJson(m_wallet); }

// Replaces the wallet without going through Store, so subscribers hear nothing and have to read
// the loaded amounts themselves.
void GInventory::LoadWallet(const Json& saved) {
    m_wallet.clear();
    for (const auto& [id, amount] : saved.AsObject()) {
        if (const auto currency = FindSavedAsset<GCurrency>(id))
            m_wallet[currency] = StoredAmount(amount.AsDouble());
    }
}

}  // namespace kavrel::inline NarvLib
