#pragma once

#include <deque>
#include <functional>
#include <map>

#include "monetization/sdk/MonoSingleton.h"
#include "platform/base/Json.h"

namespace kavrel::Omni {

/// The first field of an answer from the points service.
enum class CallBackType { Notice, Points, Report, ProductData, OrderData, LostOrderData, UpdateOrderState };

/// The platform's ids, game parameters, web pages and points service.
class CoreManager final : public MonoSingleton<CoreManager, CoreBase> {
public:
    static void Describe(Type<CoreManager>& type);

    using IntegralV2Callback = Delegate<const std::string&>;

    /// Hears once whether `InitGameConfig` got the parameters. A second asker takes the first one's place.
    Delegate<bool> getGameConfigCallFun;
    /// Hears the id of each order that the player completes.
    Delegate<const std::string&> integralOutOrderIdCallFun;
    /// Each hears one answer of its kind that says something. The game asks for none of them.
    Delegate<const std::string&> integralNoticeCallFun;
    Delegate<const Json&> integralPointsCallFun;
    Delegate<const Json&> integralReportCallFun;

    std::string GetChannel() { return mInterface->GetChannel(); }
    std::string GetPrjid() { return mInterface->GetPrjid(); }
    std::string GetAppid() { return mInterface->GetAppid(); }
    std::string GetLsn() { return mInterface->GetLsn(); }
    std::string GetBuyUserId() { return mInterface->getBuyUserId(); }

    void InitGameConfig(int version) { mInterface->InitGameConfig(version); }
    std::string GetConfigValue(const std::string& key) { return mInterface->GetConfigValue(key); }

    void OpenPrivacyPolicy() { mInterface->OpenPrivacyPolicy(); }
    void OpenUserAgreementByWeb() { mInterface->OpenUserAgreementByWeb(); }
    void OpenFeedback() { mInterface->OpenFeedback(); }
    void OpenActivityWeb(const std::string& url, const std::string& title) {
        mInterface->OpenActivityWeb(url, title);
    }

    void SetIntegralOutOrderIdCallback(Delegate<const std::string&> listener) {
        integralOutOrderIdCallFun = std::move(listener);
    }
    // Answers of one kind go to their askers in the order of asking.
    void getProductData(IntegralV2Callback callback);
    void getOrderData(const std::string& outOrderId, IntegralV2Callback callback);
    void getLostOrderData(IntegralV2Callback callback);
    void updateOrderState(const std::string& orders, IntegralV2Callback callback);
    void openNewIntegralActivity(const std::string& request) { mInterface->openNewIntegralActivity(request); }

private:
    void init() override;
    /// The request is made first, so that one that throws leaves no asker waiting. Its answer comes later.
    void Ask(CallBackType kind, IntegralV2Callback callback, const std::function<void(CoreBase&)>& request) {
        request(*mInterface);
        dicFunc[kind].push_back(std::move(callback));
    }
    void GetGameConfigCallBack(const std::string& result);
    void GetIntegralDataCallBack(const std::string& message);
    /// A notice, the points or a report: their listener hears the first one that says something, and is gone.
    void Tell(CallBackType kind, const std::string& info);
    void IntegralOutOrderIdCallBack(const std::string& outOrderId);

    std::map<CallBackType, std::deque<IntegralV2Callback>> dicFunc;
};

}  // namespace kavrel::Omni
