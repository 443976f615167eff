#include "monetization/exchange/ExchangeManager.h"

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

std::string TextOf(const Json& record, std::string_view member) {
    const Json* value = record.Find(member);
    return !value || value->IsNull() ? "" : value->IsString() ? value->AsString() : value->Dump();
}

std::string Line(const ExchangeManager::Product& product, int64_t count) {
    return fmt::format("{} X{}\n", TranslateTMP::Translate(product.productName), count);
}

void Add(const ExchangeManager::Product& product, int count) {
    product.SetChanceAmount(ToInt(1.0 * product.chanceAmount() + count));
}

}  // namespace

void ExchangeManager::Product::Describe(Type<Product>& type) {
    type.Field("productId", &Product::productId)
        .Field("gameProductId", &Product::gameProductId)
        .Field("productName", &Product::productName)
        .Property("chanceAmount", &Product::chanceAmount, &Product::SetChanceAmount);
}

void ExchangeManager::Describe(Type<ExchangeManager>& type) {
    type.Field("product_noAds", &ExchangeManager::product_noAds)
        .Field("product_gunPower", &ExchangeManager::product_gunPower)
        .Field("product_skip", &ExchangeManager::product_skip)
        .Field("product_common_skin", &ExchangeManager::product_common_skin)
        .Field("product_epic_skin", &ExchangeManager::product_epic_skin)
        .Field("product_legend_skin", &ExchangeManager::product_legend_skin);
}

int ExchangeManager::GetProductAmount(const std::string& key) { return Preferences::GetInt(key); }

void ExchangeManager::SetProductAmount(const std::string& key, int amount) {
    Preferences::SetInt(key, amount);
    Preferences::Save();
}

void ExchangeManager::SubProductAmount(const std::string& key, int amount) {
    SetProductAmount(key, GetProductAmount(key) - amount);
}

void ExchangeManager::SetHadNoAds(bool had) {
    SetProductAmount("HadNoAds", had);
    if (had) OnGetNoAds();
}

ExchangeManager::Product* ExchangeManager::Find(std::string Product::*id, std::string_view value) {
    for (Product* product : {&product_noAds, &product_gunPower, &product_skip, &product_common_skin,
                             &product_epic_skin, &product_legend_skin}) {
        if (product->*id == value) return product;
    }
    return nullptr;
}

void ExchangeManager::Wake() {
    instance = this;
    EnergyButton::ConsumeEvent.Add(this, &ExchangeManager::ConsumeEvent);
}

void ExchangeManager::Start() {
    Log::Info("  SetOrderCallBack 1111===== ");
    CoreManager::Instance()->SetIntegralOutOrderIdCallback({this, &ExchangeManager::OnOutOrder});
    CoreManager::Instance()->getProductData({this, &ExchangeManager::OnProductList});
}

void ExchangeManager::OnProductList(const std::string& answer) {
    Log::Info("Integral 获取商品列表{}", answer);
    const Json products = ReadAnswer(answer);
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
    const Json order = Json::Object{{"id", product->productId}, {"buy", std::to_string(count)}};
    CoreManager::Instance()->openNewIntegralActivity('[' + order.Dump() + ']');
}

void ExchangeManager::OnOutOrder(const std::string& outOrderId) {
    const CoreManager::IntegralV2Callback onAnswer(this, [this](const std::string& answer) {
        Log::Info("设置下单成功回调222 = {}", answer);
        OnOrders(answer);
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
                                                   OnOrders(answer);
                                               }});
}

ExchangeManager::Orders ExchangeManager::ReadOrders(const Json& answer, std::string_view list) {
    const Json* records = answer.Find(list);
    if (!records || !records->IsArray()) return {};
    Orders orders;
    for (const Json& record : records->AsArray()) {
        orders.push_back({TextOf(record, "productId"), TextOf(record, "outOrderId"), TextOf(record, "num")});
    }
    return orders;
}

void ExchangeManager::OnOrders(const std::string& answer) {
    Log::Info("Integral 更新订单列表状态 == {}", answer);
    const Json record = ReadAnswer(answer);
    const Orders orders = ReadOrders(record, "orderList");
    if (orders.empty()) return;

    const auto onVerdict = [this, record, orders](const std::string& verdict) {
        if (verdict != "1") {
            // The player's points may be gone, and the orders wait on the platform as lost ones.
            Log::Error("Integral updateOrderState ==== {}", verdict);
            return OnExchangeFail("兑换失败，请重试");
        }
        Log::Info("Integral updateOrderState ==== {}", verdict);
        if (!CreditConfirmed(record, orders)) OnExchangeFail("兑换失败，请重试");
    };
    CoreManager::Instance()->updateOrderState(answer, {this, onVerdict});
}

bool ExchangeManager::CreditConfirmed(const Json& record, const Orders& orders) {
    const Orders lost = ReadOrders(record, "lostOrderList");
    const auto listed = [&record](std::string_view list) {
        const Json* found = record.Find(list);
        return found ? found->Dump() : "null";
    };
    Log::Info(" exchangeOrders === {}", record.Dump());
    Log::Info("Integral exchangeOrders lostOrderList ==== {}, orderList == {}", listed("lostOrderList"),
              listed("orderList"));
    Log::Info("Integral exchangeOrders.orderList 222 ");
    const bool credited = Credit(orders);
    if (lost.empty()) return credited;
    Log::Info("Integral exchangeOrders.lostOrderList 111 ");
    return Credit(lost) || credited;
}

bool ExchangeManager::Credit(const Orders& orders) {
    canAutoConsume = false;
    Receipt receipt;
    const auto creditedBefore = m_credited;
    for (const Order& order : orders) {
        Log::Info("Integral ReportIntegralAll id:{},quantity:{}", order.productId, order.num);
        const Product* product = Find(&Product::productId, order.productId);
        const int count = ParseNumber<int>(order.num).value_or(0);
        if (count <= 0)
            Log::Warning("The order {} is skipped: \"{}\" is not a count", order.outOrderId, order.num);
        if (!product || count <= 0 || creditedBefore.contains({order.outOrderId, order.productId})) continue;

        if (!order.outOrderId.empty()) m_credited.emplace(order.outOrderId, order.productId);
        Credit(*product, count, receipt);
        canAutoConsume |= m_energyButton && m_energyButton->prodectId == product->gameProductId;
    }
    if (receipt.epicSum > 0) receipt.lines += Line(product_epic_skin, receipt.epicSum);
    if (!receipt.lines.empty()) OnExchangeSuccess(receipt.lines);
    return !receipt.lines.empty();
}

// Ads can be bought off only once, so further units of that become epic vouchers.
void ExchangeManager::Credit(const Product& product, int count, Receipt& receipt) {
    if (&product == &product_noAds && !HadNoAds()) {
        SetHadNoAds(true);
        receipt.lines += Line(product, count--);
    }
    if (&product == &product_noAds || &product == &product_epic_skin) {
        Add(product_epic_skin, count);
        receipt.epicSum += count;
    } else {
        Add(product, count);
        receipt.lines += Line(product, count);
    }
}

void ExchangeManager::ConsumeEvent(int neededNum, const std::string& productId,
                                   Ref<EnergyButton> energyButton, Delegate<> myEvent) {
    m_energyButton = {};
    canAutoConsume = false;
    if (GetProductAmount(productId) >= neededNum) {
        SubProductAmount(productId, neededNum);
        return myEvent();
    }
    if (energyButton->autoConsumeWhenExchangeSuccess) m_energyButton = energyButton;
    AutoExchange(GetProduct(productId), 1);
}

void ExchangeManager::AutoConsume() {
    const Ref<Control> control = m_energyButton ? m_energyButton->Owner().GetComponent<Control>() : nullptr;
    if (canAutoConsume && control && std::ranges::count(Ui::ReachableControls(), control))
        m_energyButton->OnButtonClick();
    m_energyButton = {};
}

}  // namespace kavrel
