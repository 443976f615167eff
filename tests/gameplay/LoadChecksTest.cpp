#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

/// The names that the game's code shares with its data are checked when a component that uses them is made,
/// inactive or not, rather than when they are first used.
class LoadChecksTest : public WorldTest {
protected:
    /// Only made: nothing of it wakes.
    void Make(std::string_view components) {
        Spawn(fmt::format(R"({{"active": false, "components": {{{}}}}})", components));
    }
};

TEST_F(LoadChecksTest, AGunsControllerWithoutTheParameterThatTheGunSetsIsAnError) {
    WriteAsset("stand_in.json", R"({"type": "AnimatorController", "parameters": {"Fire": false},
                                    "states": {"Idle": {}}})");
    Make(R"("LaserLogic": {"m_overrideController": "@stand_in"})");
    EXPECT_THAT(errors.Take(),
                testing::ElementsAre(testing::EndsWith(
                    ": stand_in has no parameter \"Shoot\", which the game sets as a Boolean")));

    Make(R"("LaserLogic": {"m_overrideController": "@animation/gun_fire"})");
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TEST_F(LoadChecksTest, AGunsSoundThatIsNoneOfTheGamesIsAnError) {
    Make(R"("RaycastLogic": {"soundName": "shots"})");
    EXPECT_THAT(
        errors.Take(),
        testing::ElementsAre(testing::EndsWith(": the soundName \"shots\" is none of the game's sounds")));
    Make(R"("RaycastLogic": {"soundName": "balloon"})");
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TEST_F(LoadChecksTest, AHealthBarWhoseShaderLacksItsFillIsAnError) {
    WriteAsset("flat.json", R"({"base": "materials/unlit"})");
    Make(
        R"("MeshRenderer": {"mesh": "@meshes/quad", "material": "@flat"}, "HealthBarUI": {"m_meshRenderer": "."})");
    EXPECT_THAT(errors.Take(),
                testing::ElementsAre(testing::EndsWith("of flat has no property \"_Percent\"")));

    Make(R"("MeshRenderer": {"mesh": "@meshes/quad", "material": "@materials/effects/health_bar"},
            "HealthBarUI": {"m_meshRenderer": "."})");
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace kavrel
