/*
 * Turns the platform's orders into product counts in the preference store, and spends those counts
 * when an energy button asks. Wake reads back the credited orders that still lack a confirmation,
 * before Start sends the first requests. Answers about orders then meet in OnOrders, which credits
 * them, saves the preferences, and sends the answer back through updateOrderState; the verdict
 * leads to Announce or to TakeBack. Sets of order keys, shared by these steps and partly mirrored
 * in the preferences, keep an order that is listed again from being credited twice.
 */
#include "monetization/exchange/ExchangeManager.h"

#include <algorithm>
#include <utility>

#include "framework/economy/ProductSpend.h"
#include "framework/text/TranslateTMP.h"
#include "monetization/sdk/CoreManager.h"
#include "platform/base/Text.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"

namespace kavrel {

namespace {

using Omni::CoreManager;

/// Null, with a warning, for an answer that is not JSON.
Json ReadAnswer(const std::string& answer) {
    try {
        return Json::Parse(answer);
    } catch (const DataError& error) {
        Log::Warning("The points service's answer cannot be read: {}", error.what());
        return {};
    }
}

// A missing or null member gives an empty text, and a value that is not a string gives its JSON
// text. So a "num" of 3 and one of "3" both reach ParseNumber as "3".
std::string TextOf(const Json& record, std::string_view member) {
    const Json* value = record.Find(member);
    return !value || value->IsNull() ? "" : value->IsString() ? value->AsString() : value->Dump();
}

std::string Line(const ExchangeManager::Product& product, int64_t count) {
    return fmt::format("{} X{}\n", TranslateTMP::Translate(product.productName), count);
}

/// The preference that lists the credited orders still to be confirmed, as [[outOrderId, productId], ...].
constexpr const char* kUnconfirmedKey = "ExchangeUnconfirmedOrders";

/// Into the preference store, which the caller writes. Gives what was added.
int Add(const ExchangeManager::Product& product, int count) {
    // The sum is taken in double, so it cannot overflow int before ToInt converts it. The result
    // is the change really stored, which TakeBack later subtracts: 5 and 3 more store 8 and give
    // 3. SetProductAmount would not do here, as it writes to disk before the list of unconfirmed
    // orders is up to date.
    const int before = product.chanceAmount();
    const int after = ToInt(1.0 * before + count);
    Preferences::SetInt(product.gameProductId, after);
    return after - before;
}

}  // namespace

void ExchangeManager::Product::Describe(Type<Product>& type) {
    type.Field("productId", &Product::productId)
        .Field("gameProductId", &Product::gameProductId)
        .Field("productName", &Product::productName)
        .Property("chanceAmount", &Product::chanceAmount, &Product::SetChanceAmount);
}

void ExchangeManager::Describe(Type<ExchangeManager>& type) {
    for (const auto& [name, product] : kProducts) type.Field(name, product);
}

int ExchangeManager::GetProductAmount(const std::string& key) { return Preferences::GetInt(key); }

void ExchangeManager::SetProductAmount(const std::string& key, int amount) {
    Preferences::SetInt(key, amount);
    Preferences::Save();
}

void ExchangeManager::SubProductAmount(const std::string& key, int amount) {
    // The caller makes sure that the count covers the amount: taking 5 from 3 stores -2.
    SetProductAmount(key, GetProductAmount(key) - amount);
}

void ExchangeManager::SetHadNoAds(bool had) {
    SetProductAmount("HadNoAds", had);
    // Raised after the write, so that a listener that asks HadNoAds already gets true.
    if (had) OnGetNoAds();
}

// `id` picks the member to compare: GetProduct looks by gameProductId, Credit by productId. The
// pointer leads to a field of this component and is valid as long as the component is.
ExchangeManager::Product* ExchangeManager::Find(std::string Product::*id, std::string_view value) {
    for (const auto& [name, product] : kProducts) {
        if (this->*product.*id == value) return &(this->*product);
    }
    return nullptr;
}

void ExchangeManager::Wake() {
    instance = this;
    EnergyButton::ConsumeEvent.Add(this, &ExchangeManager::ConsumeEvent);
    if (!Preferences::Has(kUnconfirmedKey)) return;
    try {
        // A stored [["A1","p7"]] becomes the key {"A1", "p7"}, in the order that StoreUnconfirmed
        // writes.
        const Json orders = Json::Parse(Preferences::GetString(kUnconfirmedKey));
        for (const Json& order : orders.AsArray())
            m_unconfirmed.emplace(order.AsArray().at(0).AsString(), order.AsArray().at(1).AsString());
    } catch (const std::exception& failure) {
        Log::Error("preferences.json: {}, the list of credited orders to confirm, cannot be read, and is "
                   "dropped: {}",
                   kUnconfirmedKey, failure.what());
        Preferences::Delete(kUnconfirmedKey);
        // Entries read before the bad one go too, so that the set matches the deleted preference.
        m_unconfirmed.clear();
    }
    // A copy, because m_unconfirmed also takes in the orders credited from now on, while this set
    // must tell the earlier run's orders apart.
    m_creditedBefore = m_unconfirmed;
}

void ExchangeManager::Start() {
    Log::Info("  SetOrderCallBack 1111===== ");
    CoreManager::Instance()->SetIntegralOutOrderIdCallback({this, &ExchangeManager::OnOutOrder});
    // The answer may replace the productId by which Credit finds an order's product.
    CoreManager::Instance()->getProductData({this, &ExchangeManager::OnProductList});
    // What an earlier run paid for and could not store, or did not confirm, waits on the platform.
    ResetLostOrder();
}

void ExchangeManager::OnProductList(const std::string& answer) {
    Log::Info("Integral 获取商品列表{}", answer);
    const Json products = ReadAnswer(answer);
    // An unreadable answer ends here too, and the products keep the ids they have.
    if (!products.IsArray()) return;
    for (const Json& listed : products.AsArray()) {
        if (Product* product = GetProduct(TextOf(listed, "gameProductId")))
            product->productId = TextOf(listed, "productId");
    }
}

void ExchangeManager::OpenExhcnageShop() {
    Log::Info("Integral 兑换商城 OpenExhcnageShop");
    CoreManager::Instance()->openNewIntegralActivity("[]");
}

void ExchangeManager::AutoExchange(const Product* product, int count) {
    if (!product) return;
    Log::Info("Integral 自动兑换 {},count = {}", product->productId, count);
    // One unit of "p7" is sent as [{"id":"p7","buy":"1"}], with the count as text.
    const Json order = Json::Object{{"id", product->productId}, {"buy", std::to_string(count)}};
    CoreManager::Instance()->openNewIntegralActivity('[' + order.Dump() + ']');
}

void ExchangeManager::OnOutOrder(const std::string& outOrderId) {
    // Noted before the request goes out, so that Credit already knows the order as placed in this
    // run when the answer comes. A text of fewer than two decoded characters is not taken for an
    // order id.
    if (DecodeUtf8(outOrderId).size() >= 2) m_placed.insert(outOrderId);
    const CoreManager::IntegralV2Callback onAnswer(this, [this](const std::string& answer) {
        Log::Info("设置下单成功回调222 = {}", answer);
        OnOrders(answer, false);
    });
    if (DecodeUtf8(outOrderId).size() < 2) {
        Log::Info("  SetOrderCallBack 2222===== ");
        CoreManager::Instance()->getLostOrderData(onAnswer);
    } else {
        CoreManager::Instance()->getOrderData(outOrderId, onAnswer);
    }
    Log::Info("设置下单成功回调111 = {}", outOrderId);
}

void ExchangeManager::ResetLostOrder() {
    CoreManager::Instance()->getLostOrderData({this, [this](const std::string& answer) {
                                                   Log::Info(" Integral ResetLostOrder 重置丢失订单 = {}",
                                                             answer);
                                                   OnOrders(answer, true);
                                               }});
}

void ExchangeManager::OweLostOrders() {
    // The exchange sets the flag and gives its former value, so several failures before the next
    // write lead to one request.
    if (std::exchange(m_lostOrdersOwed, true)) return;
    WriteOutcomes::AfterNextWrite(Preferences::Path(), [self = Ref<ExchangeManager>(this)] {
        if (!self) return;
        // Cleared before the request, so that a crediting that fails again can register for a
        // later write.
        self->m_lostOrdersOwed = false;
        self->ResetLostOrder();
    });
}

ExchangeManager::Orders ExchangeManager::ReadOrders(const Json& answer, std::string_view list) {
    const Json* records = answer.Find(list);
    if (!records || !records->IsArray()) return {};
    Orders orders;
    for (const Json& record : records->AsArray()) {
        // The values follow the field order of Order, productId first; an OrderKey has outOrderId
        // first.
        orders.push_back({TextOf(record, "productId"), TextOf(record, "outOrderId"), TextOf(record, "num")});
    }
    return orders;
}

void ExchangeManager::OnOrders(const std::string& answer, bool lostOrdersAsked) {
    Log::Info("Integral 更新订单列表状态 == {}", answer);
    const Json record = ReadAnswer(answer);
    const Orders orders = ReadOrders(record, "orderList");
    const Orders lost = ReadOrders(record, "lostOrderList");
    // The answer about an order credits nothing without it; one to a request for lost orders is about those.
    if (orders.empty() && (!lostOrdersAsked || lost.empty())) return;

    // Those that an earlier run credited, and was stopped before it confirmed, are confirmed only.
    const auto creditedBefore = [this](const Order& order) {
        return m_creditedBefore.contains({order.outOrderId, order.productId});
    };
    const bool confirmsEarlierOnes =
        std::ranges::any_of(orders, creditedBefore) || std::ranges::any_of(lost, creditedBefore);
    // The products are on disk before the platform hears that they were delivered, so that a kill or a full
    // disk at any moment leaves the order either credited or still waiting on the platform.
    const Ledger ledger{m_credited, m_unconfirmed, m_creditedBefore};
    // Credit changes all three sets, so the ledger has to be copied before this call.
    const Receipts receipts = CreditConfirmed(record, orders);
    // Judged by products and not by order keys, since an order without an outOrderId credits a
    // product but leaves no key.
    const bool credited =
        !receipts.orders.products.empty() || (receipts.lost && !receipts.lost->products.empty());
    // Lost orders that this run has credited already are confirmed by the answer that credited them.
    if (lostOrdersAsked && !credited && !confirmsEarlierOnes) return;
    // Lost orders that are only confirmed have nothing to store.
    if ((credited || !lostOrdersAsked) && !Preferences::Save()) {
        // Unconfirmed, the orders come back as lost ones, asked for once the preferences are written again.
        TakeBack(receipts.orders);
        if (receipts.lost) TakeBack(*receipts.lost);
        // TakeBack erases keys but cannot bring back those that Credit removed from
        // m_creditedBefore, nor an earlier run's key in m_unconfirmed. The ledger restores both,
        // and the list is stored again after it because TakeBack stored the shorter one.
        std::tie(m_credited, m_unconfirmed, m_creditedBefore) = ledger;
        StoreUnconfirmed();
        OweLostOrders();
        return OnExchangeFail("兑换失败，请重试");
    }
    const auto onVerdict = [this, record, orders, receipts, lostOrdersAsked](const std::string& verdict) {
        if (verdict != "1") {
            // The player's points may be gone, and the orders wait on the platform as lost ones.
            TakeBack(receipts.orders);
            // The ledger is not put back here: other answers may have changed the sets since the
            // request, and their entries must stay.
            if (receipts.lost) TakeBack(*receipts.lost);
            Preferences::Save();
            Log::Error("Integral updateOrderState ==== {}", verdict);
            return OnExchangeFail("兑换失败，请重试");
        }
        Log::Info("Integral updateOrderState ==== {}", verdict);
        // Covers what the answer listed and not just what it credited, so that orders of an
        // earlier run leave the sets as well. Their keys stay in m_credited, which holds off a
        // repeated answer in this run.
        for (const Orders& list : {orders, ReadOrders(record, "lostOrderList")}) {
            for (const Order& order : list) {
                m_unconfirmed.erase({order.outOrderId, order.productId});
                m_creditedBefore.erase({order.outOrderId, order.productId});
            }
        }
        StoreUnconfirmed();
        Preferences::Save();
        // Lost orders asked for that were credited before are only confirmed, and say nothing.
        if (!Announce(receipts) && !lostOrdersAsked) OnExchangeFail("兑换失败，请重试");
    };
    // The platform gets its own answer back unchanged, including orders that Credit skipped.
    CoreManager::Instance()->updateOrderState(answer, {this, onVerdict});
}

ExchangeManager::Receipts ExchangeManager::CreditConfirmed(const Json& record, const Orders& orders) {
    const Orders lost = ReadOrders(record, "lostOrderList");
    const auto listed = [&record](std::string_view list) {
        const Json* found = record.Find(list);
        return found ? found->Dump() : "null";
    };
    Log::Info(" exchangeOrders === {}", record.Dump());
    Log::Info("Integral exchangeOrders lostOrderList ==== {}, orderList == {}", listed("lostOrderList"),
              listed("orderList"));
    Log::Info("Integral exchangeOrders.orderList 222 ");
    // The orders go first, so one that stands in both lists is credited here and skipped among the
    // lost ones.
    Receipts receipts{Credit(orders)};
    if (lost.empty()) return receipts;
    Log::Info("Integral exchangeOrders.lostOrderList 111 ");
    receipts.lost = Credit(lost);
    return receipts;
}

ExchangeManager::Receipt ExchangeManager::Credit(const Orders& orders) {
    Receipt receipt;
    for (const Order& order : orders) {
        Log::Info("Integral ReportIntegralAll id:{},quantity:{}", order.productId, order.num);
        const Product* product = Find(&Product::productId, order.productId);
        // A text that is not a number counts as 0, and the order is skipped below.
        const int count = ParseNumber<int>(order.num).value_or(0);
        if (count <= 0)
            Log::Warning("The order {} is skipped: \"{}\" is not a count", order.outOrderId, order.num);
        // The product is part of the key because orders may share an outOrderId: {"A1", "p7"} and
        // {"A1", "p9"} are credited separately.
        const OrderKey key{order.outOrderId, order.productId};
        // Also an order that this answer lists twice.
        if (!product || count <= 0 || m_credited.contains(key)) continue;
        // A lost order that an earlier run credited is left to be confirmed, unless the platform
        // placed that id in this run.
        if (m_creditedBefore.contains(key) && !m_placed.contains(order.outOrderId)) continue;

        if (m_creditedBefore.erase(key))
            Log::Warning("The order {} was placed anew; the earlier one of that id is confirmed", key.first);
        // Orders without an id would share the key {"", productId}, and recording the first would
        // block later ones of that product.
        if (!order.outOrderId.empty()) {
            m_credited.emplace(order.outOrderId, order.productId);
            m_unconfirmed.emplace(order.outOrderId, order.productId);
            receipt.orders.emplace_back(order.outOrderId, order.productId);
        }
        receipt.products.push_back(product);
        Credit(*product, count, receipt);
    }
    // Epic units of the whole list share one line: 2 left over from product_noAds and 4 ordered
    // directly show as 6.
    if (receipt.epicSum > 0) receipt.lines += Line(product_epic_skin, receipt.epicSum);
    // Put into the store beside the new counts, so that one Save writes both.
    StoreUnconfirmed();
    return receipt;
}

// Ads can be bought off only once, so further units of that become epic vouchers.
void ExchangeManager::Credit(const Product& product, int count, Receipt& receipt) {
    if (&product == &product_noAds && !HadNoAds()) {
        // The former value lets TakeBack restore it, and its presence tells Announce to raise
        // OnGetNoAds. SetHadNoAds would write and raise that event before the platform has
        // confirmed.
        receipt.noAdsBefore = GetProductAmount("HadNoAds");
        Preferences::SetInt("HadNoAds", 1);
        receipt.lines += Line(product, count--);
    }
    // Of 3 units of product_noAds, with ads not yet bought off, 1 sets HadNoAds and 2 arrive here
    // as epic ones. Of a single unit 0 remain, which adds nothing and gives no epic line.
    if (&product == &product_noAds || &product == &product_epic_skin) {
        receipt.added.emplace_back(&product_epic_skin, Add(product_epic_skin, count));
        receipt.epicSum += count;
    } else {
        receipt.added.emplace_back(&product, Add(product, count));
        receipt.lines += Line(product, count);
    }
}

bool ExchangeManager::Announce(const Receipts& receipts) {
    std::string lines;
    for (const Receipt* receipt : {&receipts.orders, receipts.lost ? &*receipts.lost : nullptr}) {
        if (!receipt) continue;
        // Each crediting decides afresh whether the waiting button is pressed: the last one counts.
        canAutoConsume = false;
        if (receipt->noAdsBefore) OnGetNoAds();
        for (const Product* product : receipt->products)
            canAutoConsume |= m_energyButton && m_energyButton->prodectId == product->gameProductId;
        lines += receipt->lines;
    }
    // Raised after canAutoConsume is settled, so a listener that calls AutoConsume finds the final
    // value.
    if (!lines.empty()) OnExchangeSuccess(lines);
    return !lines.empty();
}

void ExchangeManager::TakeBack(const Receipt& receipt) {
    // Subtracts what was added instead of restoring the old count, so that spending in between is
    // kept: 5 plus 3 credited less 2 spent is 6, and becomes 3.
    for (const auto& [product, count] : receipt.added) Add(*product, -count);
    if (receipt.noAdsBefore) Preferences::SetInt("HadNoAds", *receipt.noAdsBefore);
    for (const OrderKey& order : receipt.orders) {
        // Without its key here the order can be credited again when it returns as a lost one.
        m_credited.erase(order);
        m_unconfirmed.erase(order);
    }
    StoreUnconfirmed();
}

void ExchangeManager::StoreUnconfirmed() {
    // With no preference left, Wake has nothing to read. The caller writes the store in either
    // case.
    if (m_unconfirmed.empty()) return Preferences::Delete(kUnconfirmedKey);
    Json::Array orders;
    for (const auto& [outOrderId, productId] : m_unconfirmed)
        orders.push_back(Json::Array{outOrderId, productId});
    Preferences::SetString(kUnconfirmedKey, Json(std::move(orders)).Dump());
}

void ExchangeManager::ConsumeEvent(int neededNum, const std::string& productId,
                                   Ref<EnergyButton> energyButton, Delegate<> myEvent) {
    // An earlier button stops waiting, so that a later delivery does not press it.
    m_energyButton = {};
    canAutoConsume = false;
    if (GetProductAmount(productId) >= neededNum) {
        // The button's actions store what the units buy; should that fail, the button shows them unspent.
        if (!SpendProduct(productId, neededNum, myEvent) && energyButton)
            energyButton->Refresh(GetProductAmount(productId));
        return;
    }
    if (energyButton->autoConsumeWhenExchangeSuccess) m_energyButton = energyButton;
    // Orders one unit, whatever neededNum is; for an unknown productId AutoExchange gets null and
    // does nothing.
    AutoExchange(GetProduct(productId), 1);
}

void ExchangeManager::AutoConsume() {
    const Ref<Control> control = m_energyButton ? m_energyButton->Owner().GetComponent<Control>() : nullptr;
    if (canAutoConsume && control && std::ranges::count(Ui::ReachableControls(), control))
        m_energyButton->OnButtonClick();
    // Forgotten whether it was pressed or not, so a second call does not press it again.
    m_energyButton = {};
}

}  // namespace kavrel
