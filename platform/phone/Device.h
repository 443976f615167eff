#pragma once

#include <string>
#include <vector>

#include "platform/scene/World.h"

namespace kavrel {

enum class SystemLanguage {
    English,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Japanese,
    Spanish,
    Unknown
};

struct DeviceFacts {
    SystemLanguage language = SystemLanguage::English;
    /// The Android version that a desktop passes for.
    int apiLevel = 33;
    bool isOnline = true;
};

/// The phone, or the desktop that plays one. Until `UseHost` it is a made-up device, the same on every
/// machine.
class Device final : public System {
public:
    static constexpr std::string_view kApplicationId = "com.kavrel.game";

    /// Takes the language and the network from this machine, and lets links reach its browser.
    static void UseHost();
    static DeviceFacts& Facts() { return World::Get<Device>().m_facts; }

    /// "Desktop / API-33 (Linux)"
    static std::string OperatingSystem();
    static bool IsInternetReachable();

    /// Refuses, with a logged error, whatever is not a web address.
    static void OpenLink(const std::string& address);
    static const std::string& LastOpenedLink() { return World::Get<Device>().m_lastLink; }

private:
    DeviceFacts m_facts;
    bool m_usesHost = false;
    std::string m_lastLink;
};

}  // namespace kavrel
