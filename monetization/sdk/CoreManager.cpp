#include "monetization/sdk/CoreManager.h"

#include "platform/base/Text.h"

namespace kavrel::Omni {

void CoreManager::Describe(Type<CoreManager>& type) {
    type.Method("GetGameConfigCallBack", &CoreManager::GetGameConfigCallBack)
        .Method("GetIntegralDataCallBack", &CoreManager::GetIntegralDataCallBack)
        .Method("IntegralOutOrderIdCallBack", &CoreManager::IntegralOutOrderIdCallBack);
}

void CoreManager::Ask(CallBackType kind, IntegralV2Callback callback, std::string_view method,
                      const JavaArguments& arguments) {
    // Answers come in a later frame, and a call that throws must leave no asker in the queue.
    AndroidBridge::CallFun(method, arguments);
    dicFunc[kind].push_back(std::move(callback));
}

void CoreManager::getProductData(IntegralV2Callback callback) {
    Ask(CallBackType::ProductData, std::move(callback), "getProdouctData", {});
}

void CoreManager::getOrderData(const std::string& outOrderId, IntegralV2Callback callback) {
    Ask(CallBackType::OrderData, std::move(callback), "getOrderData", {outOrderId});
}

void CoreManager::getLostOrderData(IntegralV2Callback callback) {
    Ask(CallBackType::LostOrderData, std::move(callback), "getLostOrderData", {});
}

void CoreManager::updateOrderState(const std::string& orders, IntegralV2Callback callback) {
    Ask(CallBackType::UpdateOrderState, std::move(callback), "updateOrderState", {orders});
}

void CoreManager::GetGameConfigCallBack(const std::string& result) {
    std::exchange(getGameConfigCallFun, {})(result == "0");
}

void CoreManager::GetIntegralDataCallBack(const std::string& message) {
    const std::string kindText = message.substr(0, message.find('#'));
    const std::string info = message.substr(std::min(kindText.size() + 1, message.size()));
    Log::Info("Integral callType = {}", kindText);
    Log::Info("Integral info = {}", info);

    const std::optional<int> kind = ParseNumber<int>(kindText);
    const auto askers = kind ? dicFunc.find(static_cast<CallBackType>(*kind)) : dicFunc.end();
    if (askers == dicFunc.end() || askers->second.empty()) return;
    const IntegralV2Callback callback = std::move(askers->second.front());
    askers->second.pop_front();
    callback(info);
}

void CoreManager::IntegralOutOrderIdCallBack(const std::string& outOrderId) {
    if (!outOrderId.empty()) integralOutOrderIdCallFun(outOrderId);
}

}  // namespace kavrel::Omni
