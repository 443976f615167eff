/*
 * Adds the `until` command, the framework's part of the status, and the change of level in the
 * save, with levels counted from 1 outside and from 0 inside.
 */
#include <fmt/format.h>

#include "framework/levels/LevelManager.h"
#include "framework/save/SaveManager.h"
#include "platform/assets/Assets.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

constexpr std::string_view kCoin = "items/Coin";

std::optional<Json> Until(Driver& driver, Arguments& arguments) {
    const auto wanted = FromJson<NEGameState>(arguments.Word());
    const auto state = [] {
        // Without a game manager there is no state to ask for, so this counts as loading.
        return SingletonHelper::IsSingletonSet<NGameManager>() ? GameState() : NEGameState::LOADING;
    };
    if (!driver.WaitUntil(arguments.Number(), [&] { return state() == wanted; })) {
        throw CommandFailure(fmt::format("the state is still {}", EnumName(state())));
    }
    // Reaching the state prints nothing.
    return {};
}

}  // namespace

void AddFrameworkCommands(Driver::Commands& commands) { commands["until"] = Until; }

void AddFrameworkStatus(Json& status) {
    const Ref<LevelManager> levels = SingletonHelper::Get<LevelManager>();
    status["state"] = ToJson(levels ? GameState() : NEGameState::LOADING);
    // Index 0 is shown as level 1; a missing manager gives null.
    status["level"] = levels ? Json(int64_t{levels->RealLevelIndex()} + 1) : Json();
    status["money"] =
        levels ? Json(MainSaveData().Inventory.GetMoney(Assets::Load<GCurrency>(kCoin))) : Json();
    status["levelMoney"] = levels ? Json(levels->GetZombieMoney()) : Json();
}

void SetSavedLevel(int number) {
    SceneObject& object = SceneObject::Create("SavedLevel");
    SaveManager& saves = object.AddComponent<SaveManager>();
    saves.MainData.Level = number - 1;
    saves.SaveAll();
    // The SaveManager was needed only for this write, so it goes before the scene launches.
    Destroy(object);
}

}  // namespace kavrel
