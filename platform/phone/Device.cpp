/*
 * Answers questions about the device, either from settable facts or, after `UseHost`, partly from
 * this machine. The language is then read once into the facts, while the network is looked up at
 * each call.
 */
#include "platform/phone/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/base/Log.h"

namespace kavrel {
namespace {

SystemLanguage HostLanguage() {
    using enum SystemLanguage;
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    // A machine that reports no preference counts as English, whereas a language missing from the
    // table gives `Unknown`.
    if (!locale || !locale->language) return English;

    const std::string_view country = locale->country ? locale->country : "";
    // Chinese without a country, or with one not named here, is taken as simplified.
    const SystemLanguage chinese =
        country == "TW" || country == "HK" ? ChineseTraditional : ChineseSimplified;
    const std::pair<std::string_view, SystemLanguage> known[] = {
        {"en", English}, {"zh", chinese}, {"fr", French}, {"de", German}, {"ja", Japanese}, {"es", Spanish}};
    for (const auto& [code, language] : known) {
        if (code == locale->language) return language;
    }
    return Unknown;
}

bool HostHasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool found = false;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // An interface may come without an address.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        // Needs an IP address on a running link other than loopback. Nothing is contacted, so this
        // shows a connection and not that the internet answers.
        found |= (family == AF_INET || family == AF_INET6) &&
                 (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(first);
    return found;
}

}  // namespace

void Device::UseHost() {
    World::Get<Device>().m_usesHost = true;
    Facts().language = HostLanguage();
}

std::string Device::OperatingSystem() {
    return fmt::format("Desktop / API-{} ({})", Facts().apiLevel, SDL_GetPlatform());
}

bool Device::IsInternetReachable() {
    return World::Get<Device>().m_usesHost ? HostHasNetwork() : Facts().isOnline;
}

void Device::OpenLink(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        return Log::Error("\"{}\" is not a web address", address);
    }
    Device& device = World::Get<Device>();
    // Recorded before the browser is tried, and on the made-up device too.
    device.m_lastLink = address;
    Log::Info("Opening {}", address);
    if (device.m_usesHost && SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("No browser opened: {}", SDL_GetError());
}

}  // namespace kavrel
