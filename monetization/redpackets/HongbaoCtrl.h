#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Type.h"

namespace kavrel::HongbaoStarter {

/// The player's red-packet balance, in yuan. It exists only on this device, and is never paid out.
struct HongbaoData {
    static void Describe(Type<HongbaoData>& type);

    static constexpr std::string_view SAVE_KEY = "HongbaoStarter.HongbaoData";
    static constexpr float NEW_USER_HONGBAO = 8.88f;
    static constexpr float TIXIAN_CASH = 30;

    static HongbaoData& inst();
    /// A record that cannot be read is logged, and replaced by a fresh one.
    static HongbaoData Load();
    void Save() const;

    float hongbaoAmount = 0;
    bool gotNewUserHongbao = false;
};

/// The platform's game parameters, as the red packets ask for them.
namespace PlatformUtil {
void GetGameConfigs(Delegate<bool> callback, int version);
/// The default stands in before the answer, and for a blank value.
std::string GetGameParamValue(const std::string& key, const std::string& defValue);
}  // namespace PlatformUtil

/// Each continuation is called when the window closes, or at once when there is none to show.
namespace HongbaoCtrl {
bool isEnable();
/// Asks the platform whether red packets are on, then offers a new player theirs.
void CheckShowHongbao(Delegate<> handlerBack);
void ShowHongbaoWin(Delegate<> handlerBack);
void ShowTixianWin(Delegate<> handlerBack);
}  // namespace HongbaoCtrl

}  // namespace kavrel::HongbaoStarter
