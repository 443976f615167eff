/*
 * Checks rotations, rounding, damping and colours against known results, with small tolerances
 * where floats cannot match exactly.
 */
#include <gtest/gtest.h>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace kavrel {
namespace {

TEST(Math, EulerAnglesAreLeftHandedAndApplyRollThenPitchThenYaw) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // Roll takes right to up, pitch takes up to forward and yaw takes forward back to right.
    // Another order of turns would end elsewhere.
    EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-5f);
    // At a pitch of 90 yaw and roll turn about the same axis, so many pairs describe one rotation.
    // The last case expects the whole turn in yaw and none in roll.
    for (const Vector3 angles : {Vector3(10, 200, 30), Vector3(350, 0, 181), Vector3(90, 40, 0)}) {
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.05f);
    }
}

TEST(Math, LookRotationSurvivesDegenerateDirections) {
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    // Straight up and straight down are the hard cases, as they run parallel to the usual up
    // direction and leave no sideways axis to derive from it.
    for (const Vector3 way : {kUp, -kUp, -kForward, Normalized(Vector3(1, 2, 3))}) {
        EXPECT_LT(Distance(LookRotation(way) * kForward, way), 1e-5f);
    }
}

TEST(Math, CastsRoundHalvesToEvenAndNeverOverflow) {
    // Both inputs are exact in a float, so the halves are true ties and go to the even neighbour.
    EXPECT_EQ(RoundToInt(94.5f), 94);
    EXPECT_EQ(RoundToInt(95.5f), 96);
    EXPECT_EQ(ToInt(std::nanf("")), 0);
    EXPECT_EQ(FloorToInt(1e30f), std::numeric_limits<int>::max());
}

TEST(Math, SmoothDampKeepsToItsSpeedLimitAndSettles) {
    const Vector3 target(1000, 0, 0);
    Vector3 velocity{};
    Vector3 at = SmoothDamp(kZero, target, velocity, 0.5f, 10, 0.1f);
    EXPECT_LT(at.x, 1);
    // The velocity carries over from call to call. At 10 units a second the 1000 units take at
    // least 100 s, and these steps cover 200 s.
    for (int i = 0; i < 2000; ++i) at = SmoothDamp(at, target, velocity, 0.5f, 10, 0.1f);
    EXPECT_NEAR(at.x, 1000, 0.01f);
}

TEST(Color, ReadsHtmlAndRoundTripsThroughHsv) {
    // Each short digit is a fifteenth of full scale, so the last one gives an alpha of 8/15.
    EXPECT_EQ(Color::FromHtml("#f008"), Color(1, 0, 0, 8 / 15.0f));
    EXPECT_EQ(Color::FromHtml("Blue"), Color(0, 0, 1));
    for (const char* bad : {"", "#12", "#ggg", "#-1-1-1", "fff"}) EXPECT_FALSE(Color::FromHtml(bad)) << bad;
    const Color color(0.9f, 0.2f, 0.6f);
    EXPECT_LT(Distance(Vector4(Color::FromHsv(color.ToHsv())), Vector4(color)), 1e-5f);
}

}  // namespace
}  // namespace kavrel
