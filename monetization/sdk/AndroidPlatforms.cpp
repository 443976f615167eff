/*
 * Carries the SDK's operations from C++ to Java: each override passes a Java method name and its
 * arguments to AndroidBridge::CallFun. CreatePlatform makes one of these objects from its name for
 * MonoSingleton::Assemble, which hands it to the manager. Calls typed bool or std::string bring
 * Java's answer back in the return value. The points requests return nothing, and their answers
 * reach CoreManager later.
 */
#include "monetization/sdk/AndroidPlatforms.h"

#include "monetization/sdk/AndroidBridge.h"
#include "platform/java/Java.h"

namespace kavrel::Omni {

namespace {

// Gives the constructors of unrelated classes one common signature, so that the table below can
// hold them as plain function pointers.
template <class T>
std::unique_ptr<PlatformBase> Make() {
    return std::make_unique<T>();
}

// The names by which the managers ask for their implementation.
constexpr std::pair<std::string_view, std::unique_ptr<PlatformBase> (*)()> kPlatforms[] = {
    {"Omni.ADAndroid", &Make<ADAndroid>},     {"Omni.CoreAndroid", &Make<CoreAndroid>},
    {"Omni.TjAndroid", &Make<TjAndroid>},     {"Omni.PayAndroid", &Make<PayAndroid>},
    {"Omni.ToolAndroid", &Make<ToolAndroid>},
};

}  // namespace

// Compares the whole name, case included. The manager builds it from its class name: TjManager has
// the tag "Tj" and asks for "Omni.TjAndroid". Null is an ordinary result, after which the
// manager's init() makes the implementation itself.
std::unique_ptr<PlatformBase> CreatePlatform(std::string_view name) {
    for (const auto& [platform, make] : kPlatforms) {
        if (platform == name) return make();
    }
    return nullptr;
}

void ADAndroid::OpenAd(const std::string& positionName) { AndroidBridge::CallFun("openAd", {positionName}); }

// Goes to the same Java method name as OpenYsAd, not to "openAd"; the two calls differ in the last
// argument alone.
void ADAndroid::OpenAd(const std::string& positionName, int width, int height, int x, int y) {
    AndroidBridge::CallFun("openYsAd", {positionName, width, height, x, y});
}

void ADAndroid::OpenYsAd(const std::string& positionName, int width, int height, int x, int y) {
    // The sixth argument, 1, is what tells this request from the five-argument one that OpenAd
    // sends under the same name.
    AndroidBridge::CallFun("openYsAd", {positionName, width, height, x, y, 1});
}

void ADAndroid::CloseAd(const std::string& positionName) {
    AndroidBridge::CallFun("closeAd", {positionName});
}

bool ADAndroid::IsAdReady(const std::string& positionName) {
    return AndroidBridge::CallFun<bool>("isAdReady", {positionName});
}

bool ADAndroid::IsAdBeOpenInLevel(const std::string& positionName, int level) {
    return AndroidBridge::CallFun<bool>("isAdBeOpenInLevel", {positionName, level});
}

void CoreAndroid::OpenPrivacyPolicy() { AndroidBridge::CallFun("openPrivacyPolicy"); }
void CoreAndroid::OpenUserAgreementByWeb() { AndroidBridge::CallFun("openUserAgreementByWeb"); }
void CoreAndroid::OpenFeedback() { AndroidBridge::CallFun("openFeedback"); }
std::string CoreAndroid::GetChannel() { return AndroidBridge::CallFun<std::string>("getChannel"); }
std::string CoreAndroid::GetPrjid() { return AndroidBridge::CallFun<std::string>("getPrjid"); }
std::string CoreAndroid::GetAppid() { return AndroidBridge::CallFun<std::string>("getAppid"); }
std::string CoreAndroid::GetLsn() { return AndroidBridge::CallFun<std::string>("getLsn"); }

void CoreAndroid::OpenActivityWeb(const std::string& url, const std::string& title) {
    AndroidBridge::CallFun("openActivityWeb", {url, title});
}

// Returns before the outcome is known. That arrives at CoreManager::GetGameConfigCallBack, so the
// listener belongs in getGameConfigCallFun before this call.
void CoreAndroid::InitGameConfig(int version) { AndroidBridge::CallFun("initGameConfig", {version}); }

std::string CoreAndroid::GetConfigValue(const std::string& key) {
    return AndroidBridge::CallFun<std::string>("getConfigValue", {key});
}

// The answer comes to CoreManager::GetIntegralDataCallBack with the number of its kind in front:
// "4#..." for an order, since OrderData is 4 in CallBackType.
void CoreAndroid::getOrderData(const std::string& outOrderId) {
    AndroidBridge::CallFun("getOrderData", {outOrderId});
}
// The SDK's own spelling.
void CoreAndroid::getProductData() { AndroidBridge::CallFun("getProdouctData"); }
void CoreAndroid::getLostOrderData() { AndroidBridge::CallFun("getLostOrderData"); }
// Answered under kind 6, UpdateOrderState.
void CoreAndroid::updateOrderState(const std::string& orders) {
    AndroidBridge::CallFun("updateOrderState", {orders});
}

void CoreAndroid::openNewIntegralActivity(const std::string& request) {
    AndroidBridge::CallFun("openNewIntegralActivity", {request});
}

std::string CoreAndroid::getBuyUserId() { return AndroidBridge::CallFun<std::string>("getBuyUserId"); }

void TjAndroid::TJCustomEvent(const std::string& eventId) {
    AndroidBridge::CallFun("TJCustomEvent", {eventId});
}

// Copies the pairs into a Java map before the call. The map has one value for a key, so of two
// pairs with the same key the later one wins. An empty list still sends a map, which is empty.
void TjAndroid::TJCustomEvent(const std::string& eventId, const Attributes& attributes) {
    const JavaObject map = Java::Class("java.util.HashMap").New();
    for (const auto& [key, value] : attributes) map.Call("put", {key, value});
    AndroidBridge::CallFun("TJCustomEvent", {eventId, map});
}

void TjAndroid::StartLevel(const std::string& level) { AndroidBridge::CallFun("startLevel", {level}); }

void TjAndroid::FinishLevel(const std::string& level, const std::string& score) {
    AndroidBridge::CallFun("finishLevel", {level, score});
}

void TjAndroid::FailLevel(const std::string& level, const std::string& score) {
    AndroidBridge::CallFun("failLevel", {level, score});
}

bool PayAndroid::IsSupportExit() { return AndroidBridge::CallFun<bool>("isSupportExit"); }
void PayAndroid::OpenExitGame() { AndroidBridge::CallFun("openExitGame"); }
void PayAndroid::OpenMoreGame() { AndroidBridge::CallFun("openMoreGame"); }

void ToolAndroid::ShockPhone() { AndroidBridge::CallFun("shockPhone"); }
void ToolAndroid::ApplicationExit() { AndroidBridge::CallFun("applicationExit"); }

}  // namespace kavrel::Omni
