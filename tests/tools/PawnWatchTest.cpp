#include "tests/support/YardTest.h"
#include "tools/driver/PawnWatch.h"

namespace kavrel {
namespace {

class PawnWatchTest : public YardTest {
protected:
    void Watch(float seconds) {
        for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) {
            RunFrames(1);
            watch.Look();
        }
    }

    PawnWatch watch;
};

TEST_F(PawnWatchTest, ItNamesAPawnHeldByAWallButNotOneThatWaitsOrDozes) {
    Play();
    Build({Item("RoofEnd", {0, 0, 4}, R"("width": 20, "gap": 0)"), Item("Sleeper", {6, 0, 0})});
    Pawn::Spawn(Team::SURVIVOR, {0, 0, -8}, Waypoint("Near"));
    Stand(Team::SURVIVOR, {-5, 0, 0});
    Watch(4);
    EXPECT_EQ(watch.StuckCount, 0);
    Watch(4);
    ASSERT_EQ(watch.StuckCount, 1);
    EXPECT_THAT(watch.Reports.at(0),
                testing::MatchesRegex("SURVIVOR .* stuck at \\(-?[01]\\.[0-9], 0\\.0, 3\\.[0-9]\\) in "
                                      "levels/Yard, .*"));
    EXPECT_EQ(watch.FallenCount, 0);
    Watch(5);
    EXPECT_EQ(watch.StuckCount, 1) << "once for each pawn";
}

TEST_F(PawnWatchTest, ItNamesAPawnThatGoesThroughTheFloorOrEndsUpUnderIt) {
    const struct {
        float depth;
        std::string_view what;
    } cases[] = {{-1.5f, " through Yard"}, {-3.5f, " under the floor Yard"}};
    Play();
    for (const auto& drop : cases) {
        const Ref<Pawn> zombie = Stand(Team::ZOMBIE, {3, 0, 0});
        Watch(0.5f);
        zombie->Owner().SetPosition({3, drop.depth, 0});
        Watch(0.1f);
        ASSERT_EQ(std::ssize(watch.Reports), watch.FallenCount);
        EXPECT_THAT(watch.Reports.back(), testing::HasSubstr(drop.what));
        Watch(3);
    }
    EXPECT_EQ(watch.FallenCount, 2);
    EXPECT_EQ(watch.StuckCount, 0);
}

}  // namespace
}  // namespace kavrel
