/*
 * Pairs requests to the points service with answers that arrive later as text. A request goes
 * through Ask, which queues its callback in dicFunc under the kind of answer expected.
 * GetIntegralDataCallBack splits the kind from the answer and either serves the oldest asker of
 * that kind or passes the text to Tell, whose listeners are single delegates.
 */
#include "monetization/sdk/CoreManager.h"

#include "monetization/sdk/AndroidPlatforms.h"
#include "platform/base/Text.h"

namespace kavrel::Omni {

// Makes the private callbacks reachable by name, so these strings have to agree with the names the
// sender uses.
void CoreManager::Describe(Type<CoreManager>& type) {
    type.Method("GetGameConfigCallBack", &CoreManager::GetGameConfigCallBack)
        .Method("GetIntegralDataCallBack", &CoreManager::GetIntegralDataCallBack)
        .Method("IntegralOutOrderIdCallBack", &CoreManager::IntegralOutOrderIdCallBack);
}

void CoreManager::init() {
    if (!mInterface) mInterface = std::make_unique<CoreAndroid>();
}

void CoreManager::getProductData(IntegralV2Callback callback) {
    Ask(CallBackType::ProductData, std::move(callback), [](CoreBase& core) { core.getProductData(); });
}

void CoreManager::getOrderData(const std::string& outOrderId, IntegralV2Callback callback) {
    // Capturing the id by reference works because Ask runs the request before it returns and does
    // not keep it.
    Ask(CallBackType::OrderData, std::move(callback), [&](CoreBase& core) { core.getOrderData(outOrderId); });
}

void CoreManager::getLostOrderData(IntegralV2Callback callback) {
    Ask(CallBackType::LostOrderData, std::move(callback), [](CoreBase& core) { core.getLostOrderData(); });
}

void CoreManager::updateOrderState(const std::string& orders, IntegralV2Callback callback) {
    Ask(CallBackType::UpdateOrderState, std::move(callback),
        [&](CoreBase& core) { core.updateOrderState(orders); });
}

void CoreManager::GetGameConfigCallBack(const std::string& result) {
    // The listener is removed before it is called, so one that it sets while running is not lost.
    // Any result but "0" counts as failure.
    std::exchange(getGameConfigCallFun, {})(result == "0");
}

void CoreManager::GetIntegralDataCallBack(const std::string& message) {
    const std::string kindText = message.substr(0, message.find('#'));
    // "4#abc" gives kind "4" and info "abc". Without a '#' the whole message is the kind, and the
    // min keeps the start within the text, so info is empty instead of substr throwing.
    const std::string info = message.substr(std::min(kindText.size() + 1, message.size()));
    Log::Info("Integral callType = {}", kindText);
    Log::Info("Integral info = {}", info);

    const std::optional<int> kind = ParseNumber<int>(kindText);
    if (!kind || *kind < 0) return;
    if (*kind <= static_cast<int>(CallBackType::Report)) return Tell(static_cast<CallBackType>(*kind), info);
    const auto askers = dicFunc.find(static_cast<CallBackType>(*kind));
    if (askers == dicFunc.end() || askers->second.empty()) return;
    // Taken off the queue before the call, so the callback may ask again. Unlike in Tell, an empty
    // info still uses up its asker.
    const IntegralV2Callback callback = std::move(askers->second.front());
    askers->second.pop_front();
    callback(info);
}

void CoreManager::Tell(CallBackType kind, const std::string& info) {
    if (info.empty()) return;
    if (kind == CallBackType::Notice) return std::exchange(integralNoticeCallFun, {})(info);
    Delegate<const Json&>& listener =
        kind == CallBackType::Points ? integralPointsCallFun : integralReportCallFun;
    if (!listener) return;
    Json record;
    try {
        record = Json::Parse(info);
    } catch (const DataError& failure) {
        return Log::Warning("The points service's answer cannot be read: {}", failure.what());
    }
    // Reached only when the record could be read; after an unreadable answer the listener stays
    // for the next one.
    std::exchange(listener, {})(record);
}

void CoreManager::IntegralOutOrderIdCallBack(const std::string& outOrderId) {
    if (!outOrderId.empty()) integralOutOrderIdCallFun(outOrderId);
}

}  // namespace kavrel::Omni
