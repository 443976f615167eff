/*
 * Plays the yard frame by frame and lets the watcher look at the pawns after each frame, then
 * checks what it counted and reported. One test holds a pawn back with a wall, and the other moves
 * pawns through solid things.
 */
#include "platform/physics/RigidBody.h"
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
    // The wall has no gap, spans the roof's full width and stands at z = 4, between Near at -3 and
    // Far at 14. The survivor from z = -8 therefore passes Near and is held short of Far.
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

TEST_F(PawnWatchTest, ItNamesAPawnThatGoesThroughAFloorOrAWallOrEndsUpUnderTheFloor) {
    const struct {
        Vector3 from, to;
        /// Carried there, as by a tween, and then let go.
        bool carried;
        std::string_view what;
    } cases[] = {
        {{3, 0, 0}, {3, -1.5f, 0}, false, " through Yard(Copy)/Roof at "},
        {{5.6f, 0, 0}, {6.4f, 0, 0}, false, "/Parapet/parapet at "},
        {{3, 0, 0}, {3, -2.5f, 0}, true, " under the floor Yard(Copy)/Roof at "},
    };
    Play();
    Build({Item("Parapet", {6, 0, 0}, R"("fence": 0, "length": 4)")});
    for (const auto& move : cases) {
        const Ref<Pawn> zombie = Stand(Team::ZOMBIE, move.from);
        const Ref<RigidBody> body = zombie->Owner().GetComponent<RigidBody>();
        Watch(0.5f);
        // `move` refers into the array, so the difference is its index. Every earlier case added
        // one fall, and a zombie that merely stands must add none.
        EXPECT_EQ(watch.FallenCount, &move - cases);
        // A fully frozen body stands for one that something else carries. Back under physics, it
        // is judged by where it was let go.
        if (move.carried) body->SetFrozen(Freeze::All);
        zombie->Owner().SetPosition(move.to);
        Watch(0.1f);
        body->SetFrozen(Freeze::Rotation);
        Watch(0.1f);
        ASSERT_EQ(std::ssize(watch.Reports), watch.FallenCount);
        EXPECT_THAT(watch.Reports.back(), testing::HasSubstr(move.what));
        // Otherwise this pawn could add to the counts of the next case.
        zombie->Unspawn();
    }
    EXPECT_EQ(watch.StuckCount, 0);
}

}  // namespace
}  // namespace kavrel
