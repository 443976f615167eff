#include "monetization/redpackets/HongbaoCtrl.h"

#include "monetization/redpackets/HongbaoWindows.h"
#include "monetization/sdk/CoreManager.h"
#include "platform/base/Text.h"
#include "platform/storage/UserFolder.h"

namespace kavrel::HongbaoStarter {

namespace {

using Omni::CoreManager;

struct State {
    bool isEnable = false;
    std::optional<HongbaoData> data;
    /// Absent until the platform has answered.
    std::optional<std::map<std::string, std::string>> gameConfigs;
};
WorldLocal<State> state;

}  // namespace

void HongbaoData::Describe(Type<HongbaoData>& type) {
    type.Field("hongbaoAmount", &HongbaoData::hongbaoAmount)
        .Field("gotNewUserHongbao", &HongbaoData::gotNewUserHongbao);
}

HongbaoData& HongbaoData::inst() {
    if (!state->data) state->data = Load();
    return *state->data;
}

HongbaoData HongbaoData::Load() {
    const std::string text = Preferences::GetString(SAVE_KEY);
    try {
        return text.empty() ? HongbaoData() : FromJson<HongbaoData>(Json::Parse(text));
    } catch (const DataError& error) {
        Log::Error("The red-packet record is replaced: {}", error.what());
        HongbaoData().Save();
        return {};
    }
}

void HongbaoData::Save() const {
    Preferences::SetString(SAVE_KEY, ToJson(*this).Dump());
    Preferences::Save();
}

// The platform has room for one asker of its parameters, and the hub asks just before, as it wakes. Its
// parameters open the points shop and the wheel, so it hears the same answer first.
void PlatformUtil::GetGameConfigs(Delegate<bool> callback, int version) {
    state->gameConfigs.reset();
    CoreManager& core = *CoreManager::Instance();
    core.getGameConfigCallFun = [earlier = std::exchange(core.getGameConfigCallFun, {}), callback](bool got) {
        earlier(got);
        state->gameConfigs.emplace();
        callback(got);
    };
    core.InitGameConfig(version);
}

std::string PlatformUtil::GetGameParamValue(const std::string& key, const std::string& defValue) {
    if (!state->gameConfigs) return defValue;
    const auto [entry, isNew] = state->gameConfigs->try_emplace(key);
    if (isNew) entry->second = Trim(CoreManager::Instance()->GetConfigValue(key));
    if (isNew && entry->second.empty()) entry->second = defValue;
    Log::Info("The game parameter {} is {}, from the {}", key, entry->second, isNew ? "platform" : "cache");
    return entry->second;
}

bool HongbaoCtrl::isEnable() { return state->isEnable; }

void HongbaoCtrl::CheckShowHongbao(Delegate<> handlerBack) {
    const auto decide = [handlerBack](bool got) {
        state->isEnable = got ? PlatformUtil::GetGameParamValue("hbsh", "0") == "1"
                              : CoreManager::Instance()->GetBuyUserId() == "default";
        Log::Info("Red packets are {}, by the {}", isEnable() ? "on" : "off",
                  got ? "game parameters" : "buyer's id");
        ShowHongbaoWin(handlerBack);
    };
    PlatformUtil::GetGameConfigs(decide, 2);
}

void HongbaoCtrl::ShowHongbaoWin(Delegate<> handlerBack) {
    if (!isEnable() || HongbaoData::inst().gotNewUserHongbao) return handlerBack();
    HongbaoUIs::inst().Show<HongbaoWin>(std::move(handlerBack));
}

void HongbaoCtrl::ShowTixianWin(Delegate<> handlerBack) {
    if (!isEnable()) return handlerBack();
    HongbaoUIs::inst().Show<TixianWin>(std::move(handlerBack));
}

}  // namespace kavrel::HongbaoStarter
