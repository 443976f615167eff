#pragma once

#include "monetization/sdk/AndroidBridge.h"
#include "platform/java/Java.h"

namespace kavrel::Omni {

/// The platform's statistics.
class TjManager final : public MonoSingleton<TjManager> {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    void TJCustomEvent(const std::string& eventId) { AndroidBridge::CallFun("TJCustomEvent", {eventId}); }
    void TJCustomEvent(const std::string& eventId, const Attributes& attributes) {
        const JavaObject map = Java::Class("java.util.HashMap").New();
        for (const auto& [key, value] : attributes) map.Call("put", {key, value});
        AndroidBridge::CallFun("TJCustomEvent", {eventId, map});
    }

    void StartLevel(const std::string& level) { AndroidBridge::CallFun("startLevel", {level}); }
    void FinishLevel(const std::string& level, const std::string& score) {
        AndroidBridge::CallFun("finishLevel", {level, score});
    }
    void FailLevel(const std::string& level, const std::string& score) {
        AndroidBridge::CallFun("failLevel", {level, score});
    }
};

}  // namespace kavrel::Omni
