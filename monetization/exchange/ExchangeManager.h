#pragma once

#include <set>

#include "framework/shop/ShopButtons.h"
#include "platform/scene/World.h"

namespace kavrel {

/// The game's side of the platform's points shop. It confirms completed orders, credits their products, and
/// spends those through the energy buttons.
class ExchangeManager final : public Component {
public:
    static void Describe(Type<ExchangeManager>& type);

    struct Product {
        static void Describe(Type<Product>& type);

        /// The platform's id, which its product list may replace.
        std::string productId;
        /// Also the preference that holds the player's count.
        std::string gameProductId;
        /// May hold translation tags.
        std::string productName;

        int chanceAmount() const { return GetProductAmount(gameProductId); }
        void SetChanceAmount(int amount) const { SetProductAmount(gameProductId, amount); }
    };

    static inline WorldLocal<Ref<ExchangeManager>> instance;
    static inline Event<> OnGetNoAds;
    // Nothing raises these two.
    static inline Event<> OnGetGift;
    static inline Event<int> OnEnergyChanged;
    /// Both carry the text to show the player.
    static inline Event<const std::string&> OnExchangeSuccess;
    static inline Event<const std::string&> OnExchangeFail;

    Product product_noAds, product_gunPower, product_skip, product_common_skin, product_epic_skin,
        product_legend_skin;
    /// Every product, by its field's name.
    static constexpr std::array<std::pair<const char*, Product ExchangeManager::*>, 6> kProducts{{
        {"product_noAds", &ExchangeManager::product_noAds},
        {"product_gunPower", &ExchangeManager::product_gunPower},
        {"product_skip", &ExchangeManager::product_skip},
        {"product_common_skin", &ExchangeManager::product_common_skin},
        {"product_epic_skin", &ExchangeManager::product_epic_skin},
        {"product_legend_skin", &ExchangeManager::product_legend_skin},
    }};

    // Every change is written at once.
    static int GetProductAmount(const std::string& key);
    static void SetProductAmount(const std::string& key, int amount);
    static void SubProductAmount(const std::string& key, int amount);
    static bool HadNoAds() { return GetProductAmount("HadNoAds") == 1; }
    static void SetHadNoAds(bool had);
    static bool NotAutoPopNoAds() { return GetProductAmount("NotAutoPopNoAds") == 1; }
    static void SetNotAutoPopNoAds(bool on) { SetProductAmount("NotAutoPopNoAds", on); }
    static bool NotAutoPopExchange() { return GetProductAmount("NotAutoPopExchange") == 1; }
    static void SetNotAutoPopExchange(bool on) { SetProductAmount("NotAutoPopExchange", on); }

    /// Null when there is none.
    Product* GetProduct(std::string_view gameProductId) {
        return Find(&Product::gameProductId, gameProductId);
    }
    void OpenExhcnageShop();
    void AutoExchange(const Product* product, int count);
    /// Presses the button whose product has just come, if the player can still see it.
    void AutoConsume();
    /// Asks the platform for the lost orders; its answer credits them, with any orders it lists, once, and
    /// confirms them. Done at each start, and once the preferences are written again after a crediting that
    /// could not be stored.
    void ResetLostOrder();

private:
    struct Order {
        std::string productId;
        std::string outOrderId;
        std::string num;
    };
    using Orders = std::vector<Order>;
    using OrderKey = std::pair<std::string, std::string>;
    /// What one crediting stored, to be told once the platform has confirmed it, or taken back if it refuses.
    struct Receipt {
        std::string lines;
        int64_t epicSum = 0;
        /// The products of the orders credited.
        std::vector<const Product*> products;
        std::vector<std::pair<const Product*, int>> added;
        std::optional<int> noAdsBefore;
        std::vector<OrderKey> orders;
    };
    struct Receipts {
        Receipt orders;
        std::optional<Receipt> lost;
    };
    /// What is known of the orders, as it stands before a crediting.
    using Ledger = std::tuple<std::set<OrderKey>, std::set<OrderKey>, std::set<OrderKey>>;

    void Wake() override;
    void Start() override;
    Product* Find(std::string Product::*id, std::string_view value);
    void ConsumeEvent(int neededNum, const std::string& productId, Ref<EnergyButton> energyButton,
                      Delegate<> myEvent);

    void OnProductList(const std::string& answer);
    void OnOutOrder(const std::string& outOrderId);
    /// An answer to a request for lost orders credits its lost orders even when it lists no order.
    void OnOrders(const std::string& answer, bool lostOrdersAsked);
    static Orders ReadOrders(const Json& answer, std::string_view list);
    /// The orders, then the lost ones, into the preference store, which the caller writes.
    Receipts CreditConfirmed(const Json& record, const Orders& orders);
    Receipt Credit(const Orders& orders);
    void Credit(const Product& product, int count, Receipt& receipt);
    /// Raises the events of one answer's creditings, with all their lines in one text, so that the result
    /// dialog shows them all. False when they credited nothing.
    bool Announce(const Receipts& receipts);
    void TakeBack(const Receipt& receipt);
    void StoreUnconfirmed();
    /// A crediting could not be stored: the request for lost orders waits for the next write of the
    /// preferences that works.
    void OweLostOrders();

    Ref<EnergyButton> m_energyButton;
    bool canAutoConsume = false;
    /// By order and product, those credited in this run, in case the platform confirms one twice.
    std::set<OrderKey> m_credited;
    /// Those credited orders that the platform has not yet confirmed, kept in the preference store: a kill
    /// before the confirmation leaves them as lost orders, which must not be credited again.
    std::set<OrderKey> m_unconfirmed;
    /// What the store held at the start. A kill just after the platform confirmed one leaves it here for
    /// good, so it only holds back a lost order, never one that the platform has just placed.
    std::set<OrderKey> m_creditedBefore;
    /// The ids of the orders that the platform placed in this run.
    std::set<std::string> m_placed;
    /// A crediting could not be stored: its orders wait on the platform as lost ones, to be asked for once
    /// the preferences are written again.
    bool m_lostOrdersOwed = false;
};

}  // namespace kavrel
