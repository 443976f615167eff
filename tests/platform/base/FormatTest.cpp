/*
 * Checks text formatting, calendar arithmetic, curves and JSON nesting through direct calls with
 * fixed inputs, each test standing alone.
 */
#include <gtest/gtest.h>

#include "platform/base/Curve.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"

namespace kavrel {
namespace {

TEST(Format, FillsHolesInEveryStyle) {
    // Doubled braces become single ones, and holes with no matching argument stay in the text as
    // written.
    EXPECT_EQ(Format("{1}-{0} {{x}} {2} {name}", 0.1f, "a"), "a-0.1 {x} {2} {name}");
    EXPECT_EQ(Format("{0:00}:{1:00}", 7, 123), "07:123");
    // The double nearest 2.675 lies slightly below it, yet 2.68 is expected, and -0.01 must round
    // to 0 without a minus sign.
    EXPECT_EQ(Format("{0:0.##} {1:0.##} {2:0.##} {3:0.#}", 2.675, 1.2f, 9.999f, -0.01f), "2.68 1.2 10 0");
    EXPECT_EQ(Format("{0:0.00} {0:F3} {1:n2} {2:0}", 0.5f, -1234567.891, 2.5f), "0.50 0.500 -1,234,567.89 3");
    EXPECT_EQ(Format("{0:yyyy-MM-dd}", DateTime()), "0001-01-01");
}

TEST(DateTime, CountsLeapDaysStopsAtItsEndsAndRefusesNonsense) {
    const DateTime eve(2024, 2, 28, 23, 30);
    EXPECT_EQ((eve + TimeSpan::FromHours(25)).ToString(), "2024-03-01 00:30:00");
    EXPECT_EQ(eve.Date(), DateTime::Parse("2024-02-28"));
    EXPECT_EQ(DateTime::FromJson((eve + TimeSpan{250}).ToJson()) - eve, TimeSpan{250});
    // Spans far beyond the calendar stop at its first or last day instead of overflowing.
    EXPECT_EQ(eve - TimeSpan::FromDays(1e30), DateTime());
    EXPECT_EQ((eve + TimeSpan::FromDays(1e30)).ToString("yyyy-MM-dd"), "9999-12-31");
    for (const char* bad : {"", "2023-02-29", "0000-01-01", "2024-1-011", "2024-01-01 24:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Curve, RunsStraightUnlessGivenSlopes) {
    const Curve curve = Curve::FromJson(Json::Parse("[[0, 0], [1, 4], [2, 4, 0], [4, 8, 0]]"));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 1);
    // With a slope of 0 at both keys the curve eases: a quarter of the way from 4 to 8 it has
    // covered 0.15625 of the rise, giving 4.625 where a straight line gives 5.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 4.625f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 8);
}

TEST(Json, RefusesTextNestedDeepEnoughToOverflowTheStack) {
    EXPECT_THROW(Json::Parse(std::string(100000, '[') + std::string(100000, ']')), DataError);
}

}  // namespace
}  // namespace kavrel
