#pragma once

#include <deque>
#include <map>

#include "monetization/sdk/AndroidBridge.h"

namespace kavrel::Omni {

/// The first field of an answer from the points service.
enum class CallBackType { Notice, Points, Report, ProductData, OrderData, LostOrderData, UpdateOrderState };

/// The platform's ids, game parameters, web pages and points service.
class CoreManager final : public MonoSingleton<CoreManager> {
public:
    static void Describe(Type<CoreManager>& type);

    using IntegralV2Callback = Delegate<const std::string&>;

    /// Hears once whether `InitGameConfig` got the parameters. A second asker takes the first one's place.
    Delegate<bool> getGameConfigCallFun;
    /// Hears the id of each order that the player completes.
    Delegate<const std::string&> integralOutOrderIdCallFun;

    std::string GetChannel() { return AndroidBridge::CallFun<std::string>("getChannel"); }
    std::string GetPrjid() { return AndroidBridge::CallFun<std::string>("getPrjid"); }
    std::string GetAppid() { return AndroidBridge::CallFun<std::string>("getAppid"); }
    std::string GetLsn() { return AndroidBridge::CallFun<std::string>("getLsn"); }
    std::string GetBuyUserId() { return AndroidBridge::CallFun<std::string>("getBuyUserId"); }

    void InitGameConfig(int version) { AndroidBridge::CallFun("initGameConfig", {version}); }
    std::string GetConfigValue(const std::string& key) {
        return AndroidBridge::CallFun<std::string>("getConfigValue", {key});
    }

    void OpenPrivacyPolicy() { AndroidBridge::CallFun("openPrivacyPolicy"); }
    void OpenUserAgreementByWeb() { AndroidBridge::CallFun("openUserAgreementByWeb"); }
    void OpenFeedback() { AndroidBridge::CallFun("openFeedback"); }
    void OpenActivityWeb(const std::string& url, const std::string& title) {
        AndroidBridge::CallFun("openActivityWeb", {url, title});
    }

    void SetIntegralOutOrderIdCallback(Delegate<const std::string&> listener) {
        integralOutOrderIdCallFun = std::move(listener);
    }
    // Answers of one kind go to their askers in the order of asking.
    void getProductData(IntegralV2Callback callback);
    void getOrderData(const std::string& outOrderId, IntegralV2Callback callback);
    void getLostOrderData(IntegralV2Callback callback);
    void updateOrderState(const std::string& orders, IntegralV2Callback callback);
    void openNewIntegralActivity(const std::string& request) {
        AndroidBridge::CallFun("openNewIntegralActivity", {request});
    }

private:
    void Ask(CallBackType kind, IntegralV2Callback callback, std::string_view method,
             const JavaArguments& arguments);
    void GetGameConfigCallBack(const std::string& result);
    void GetIntegralDataCallBack(const std::string& message);
    void IntegralOutOrderIdCallBack(const std::string& outOrderId);

    std::map<CallBackType, std::deque<IntegralV2Callback>> dicFunc;
};

}  // namespace kavrel::Omni
