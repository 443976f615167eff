/*
 * Lets a follower travel along a spline at a steady speed and notes, as letters and dots, which
 * triggers it crosses and when it reaches the end.
 */
#include "platform/spline/Spline.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

using Splines = WorldTest;

TEST_F(Splines, AFollowerKeepsItsSpeedCrossesTriggersInOrderAndStops) {
    const auto spline = Spawn(R"({"position": [0, 5, 0], "components": {"Spline": {
        "points": [{"position": [0, 0, 0]}, {"position": [0, 0, 1]}, {"position": [0, 0, 20], "up": [1, 0, 0]}],
        "triggers": [{"name": "c", "at": 1.501}, {"name": "b", "at": 1.5}, {"name": "a", "at": 0.5}]}}})")
                            ->GetComponent<Spline>();
    std::string heard;
    // The triggers are listed backwards, and b and c lie so close that one frame can cross both,
    // yet they must be heard by place.
    for (Spline::Trigger& trigger : spline->triggers) trigger.onCross.Add([&] { heard += trigger.name; });
    auto& follower = SceneObject::Create("Rig").AddComponent<SplineFollower>();
    follower.onEndReached.Add([&] { heard += '.'; });
    follower.SetSpline(spline);
    follower.followSpeed = 4;

    RunSeconds(2);
    // Speed 4 for 2 seconds is 8, however unevenly the points are spaced.
    EXPECT_LT(Distance(follower.Owner().Position(), Vector3(0, 5, 8)), 0.01f);
    RunSeconds(10);
    EXPECT_EQ(heard, "abc.");
    EXPECT_LT(Distance(follower.Sample().up, kRight), 1e-4f);

    follower.SetPercent(0);
    // A jump over the triggers crosses none of them, so just a second dot follows.
    follower.SetPercent(0.9f);
    RunSeconds(10);
    EXPECT_EQ(heard, "abc..");
}

}  // namespace
}  // namespace kavrel
