/*
 * Puts each test in the lobby through the launch in the constructor. The helpers look up items and
 * save data at each call, so they follow the current run after Relaunch. A test that must prepare
 * files or settings calls Restart, makes its changes, and then calls Launch.
 */
#pragma once

#include "framework/core/NGameplayCore.h"
#include "framework/levels/LevelManager.h"
#include "framework/save/SaveManager.h"
#include "tests/support/TouchTest.h"

namespace kavrel {

/// In the lobby of the "Framework" scene.
class FrameworkTest : public TouchTest {
protected:
    FrameworkTest() { Launch(); }

    void Launch() {
        world->Launch("Framework");
        RunFrames(3);
    }
    void Relaunch() {
        Restart();
        Launch();
    }

    static void SetState(NEGameState state) { The<NGameManager>().SetState(state); }
    static Ref<GCurrency> Coins() { return Assets::Load<GCurrency>("items/Coin"); }
    static float Money() { return PlayerInventory().GetMoney(Coins()); }
    static Ref<SkinItem> Gun(int number) {
        return Assets::Load<SkinItem>("items/guns/Riffle_" + std::to_string(number));
    }
    static Ref<SkinItem> EquippedGun() {
        return MainSaveData().EquippedSkin.GetCurrentSkin(SkinCategory::GUN);
    }

    /// Gives the level manager a list of that many new levels.
    static std::vector<Ref<GameLevel>> UseLevels(int count) {
        // Levels are named by their position, and the returned copy of the list refers to the same
        // levels as the manager's, so levels[3] is the one at index 3.
        const Ref<LevelList> list = Assets::Create<LevelList>("List");
        for (int i = 0; i < count; ++i) list->Levels.push_back(Assets::Create<GameLevel>(std::to_string(i)));
        The<LevelManager>().SetLevelList(list);
        return list->Levels;
    }
};

}  // namespace kavrel
