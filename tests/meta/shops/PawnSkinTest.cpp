/*
 * Plays two rounds with each of four pawn skins, one as the game arms the player and left to be
 * lost, one with the laser, and expects kills in the second.
 */
#include "framework/save/SaveManager.h"
#include "gameplay/guns/InputController.h"
#include "tests/support/WorldTest.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

// The laser brings out the corpse halves too.
TEST(PawnSkinTest, EveryKindOfPawnSkinIsBittenAndCutInTwoWithoutAnError) {
    for (const auto& [skin, quality] :
         {std::pair{"CS_2_2", "low"}, {"Pawn_0_1", "high"}, {"Pawn_0_2", "low"}, {"Pawn_0_4", "high"}}) {
        // Declared before the driver, hence destroyed after it, so the watch also spans the
        // driver's shutdown.
        const ErrorWatch errors;
        Driver driver({.quality = quality});
        driver.Run("lobby");
        Assets::Load<SkinItem>(std::string("items/pawns/") + skin)->Use(1);
        driver.Run("autoplay idle");
        driver.Run("expect state GAMEOVER");
        driver.Run("lobby");
        SingletonHelper::Get<InputController>()->BulletType = BulletType::LASER;
        driver.Run("autoplay aim 15");
        EXPECT_GT(Status(driver).At("killed").AsInteger(), 0) << skin;
    }
}

}  // namespace
}  // namespace kavrel
