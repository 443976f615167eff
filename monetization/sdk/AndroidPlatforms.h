/*
 * Declares the Android implementations of the service interfaces in Platforms.h. A manager owns
 * one through a pointer to its base interface, obtained from CreatePlatform or, failing that, made
 * in the manager's init(). The classes have no fields of their own, so whatever must be remembered
 * between a request and its answer is kept in the manager.
 */
#pragma once

#include "monetization/sdk/Platforms.h"

namespace kavrel::Omni {

// Each of these calls the static methods of the SDK's class on the Java side (AndroidBridge). What they
// leave out does nothing.

class ADAndroid final : public ADBase {
public:
    void OpenAd(const std::string& positionName) override;
    void OpenAd(const std::string& positionName, int width, int height, int x, int y) override;
    void OpenYsAd(const std::string& positionName, int width, int height, int x, int y) override;
    void CloseAd(const std::string& positionName) override;
    bool IsAdReady(const std::string& positionName) override;
    bool IsAdBeOpenInLevel(const std::string& positionName, int level) override;
};

// Overrides all of CoreBase except init(). The ids and configuration values are returned directly,
// while the points requests only start something that is answered through CoreManager.
class CoreAndroid final : public CoreBase {
public:
    void OpenPrivacyPolicy() override;
    void OpenUserAgreementByWeb() override;
    void OpenFeedback() override;
    std::string GetChannel() override;
    std::string GetPrjid() override;
    std::string GetAppid() override;
    std::string GetLsn() override;
    void OpenActivityWeb(const std::string& url, const std::string& title) override;
    void InitGameConfig(int version) override;
    std::string GetConfigValue(const std::string& key) override;
    void getOrderData(const std::string& outOrderId) override;
    void getProductData() override;
    void getLostOrderData() override;
    void updateOrderState(const std::string& orders) override;
    void openNewIntegralActivity(const std::string& request) override;
    std::string getBuyUserId() override;
};

class TjAndroid final : public TjBase {
public:
    using TjBase::TJCustomEvent;
    // Declaring overloads here would hide the base's others, so the using-declaration keeps the
    // one with a label callable. It is not overridden and does nothing.
    void TJCustomEvent(const std::string& eventId) override;
    /// Java receives the attributes as a java.util.HashMap.
    void TJCustomEvent(const std::string& eventId, const Attributes& attributes) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level, const std::string& score) override;
    void FailLevel(const std::string& level, const std::string& score) override;
};

// GetGiftCtrlFlagUse and IsMoreGameBtn are left to the base and answer false.
class PayAndroid final : public PayBase {
public:
    bool IsSupportExit() override;
    void OpenExitGame() override;
    void OpenMoreGame() override;
};

// A vibration of a given length, the key switch and toasts are left to the base's empty versions.
class ToolAndroid final : public ToolBase {
public:
    void ShockPhone() override;
    void ApplicationExit() override;
};

}  // namespace kavrel::Omni
