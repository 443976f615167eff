#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavrel::Omni {

/// One platform's side of one service of the SDK. Every operation of these interfaces does nothing, or
/// answers false, zero or an empty text, unless a platform overrides it.
class PlatformBase {
public:
    virtual ~PlatformBase() = default;
    virtual void init() {}
};

class ADBase : public PlatformBase {
public:
    virtual void SetIsShowPcAd(bool /*show*/) {}
    virtual void OpenAd(const std::string& /*positionName*/) {}
    /// A native ad in that area, in screen pixels from the top left.
    virtual void OpenAd(const std::string& /*positionName*/, int /*width*/, int /*height*/, int /*x*/,
                        int /*y*/) {}
    /// A push video in that area.
    virtual void OpenYsAd(const std::string& /*positionName*/, int /*width*/, int /*height*/, int /*x*/,
                          int /*y*/) {}
    virtual void CloseAd(const std::string& /*positionName*/) {}
    virtual bool IsAdReady(const std::string& /*positionName*/) { return false; }
    virtual bool IsAdBeOpenInLevel(const std::string& /*positionName*/, int /*level*/) { return false; }
    virtual std::string GetAdPositionParam(const std::string& /*positionName*/) { return {}; }
    virtual bool IsAdTypeExist(const std::string& /*adType*/) { return false; }
    virtual int GetVideoLimitOpenNum(const std::string& /*positionName*/) { return 0; }
};

/// The ids, the game parameters, the web pages and the points service. Each points request is answered
/// later, through the manager's object.
class CoreBase : public PlatformBase {
public:
    virtual void OpenPrivacyPolicy() {}
    virtual void OpenUserAgreementByWeb() {}
    virtual void OpenFeedback() {}
    virtual std::string GetChannel() { return {}; }
    virtual std::string GetPrjid() { return {}; }
    virtual std::string GetAppid() { return {}; }
    virtual std::string GetLsn() { return {}; }
    virtual void OpenActivityWeb(const std::string& /*url*/, const std::string& /*title*/) {}
    virtual void InitGameConfig(int /*version*/) {}
    virtual std::string GetConfigValue(const std::string& /*key*/) { return {}; }
    virtual void getOrderData(const std::string& /*outOrderId*/) {}
    virtual void getProductData() {}
    virtual void getLostOrderData() {}
    virtual void updateOrderState(const std::string& /*orders*/) {}
    virtual void openNewIntegralActivity(const std::string& /*request*/) {}
    virtual std::string getBuyUserId() { return {}; }
};

/// The statistics.
class TjBase : public PlatformBase {
public:
    /// In the order in which the platform receives them.
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    virtual void TJCustomEvent(const std::string& /*eventId*/) {}
    virtual void TJCustomEvent(const std::string& /*eventId*/, const std::string& /*label*/) {}
    virtual void TJCustomEvent(const std::string& /*eventId*/, const Attributes& /*attributes*/) {}
    virtual void TJEventValue(const std::string& /*eventId*/, const Attributes& /*attributes*/,
                              int /*value*/) {}
    virtual void StartLevel(const std::string& /*level*/) {}
    virtual void FinishLevel(const std::string& /*level*/, const std::string& /*score*/) {}
    virtual void FailLevel(const std::string& /*level*/, const std::string& /*score*/) {}
    virtual void TJPay(double /*money*/, double /*coin*/, int /*source*/) {}
    virtual void TJPayAndBuy(double /*money*/, const std::string& /*item*/, int /*number*/, double /*price*/,
                             int /*source*/) {}
    virtual void onPageStart(const std::string& /*pageName*/) {}
    virtual void onPageEnd(const std::string& /*pageName*/) {}
};

/// The store's own dialogs. The game takes no payments.
class PayBase : public PlatformBase {
public:
    virtual bool GetGiftCtrlFlagUse() { return false; }
    virtual bool IsSupportExit() { return false; }
    virtual void OpenExitGame() {}
    virtual bool IsMoreGameBtn() { return false; }
    virtual void OpenMoreGame() {}
};

/// The phone itself.
class ToolBase : public PlatformBase {
public:
    virtual void ShockPhone() {}
    virtual void ShockPhoneTime(int /*milliseconds*/) {}
    virtual void ApplicationExit() {}
    virtual void SetKeyEnable(bool /*enabled*/) {}
    virtual void ShowToast(const std::string& /*text*/) {}
};

/// The implementation of that name, such as "Omni.ADAndroid"; null when there is none.
std::unique_ptr<PlatformBase> CreatePlatform(std::string_view name);

}  // namespace kavrel::Omni
