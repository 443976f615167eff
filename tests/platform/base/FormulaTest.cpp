/*
 * Evaluates formula texts in float and in double and checks values, rounding, added functions and
 * error messages. Work passes each text to a Formulas object together with Variable, which
 * supplies the values behind names marked with $. A fault in the formula or an unknown variable
 * comes out as a DataError that quotes the text.
 */
#include <gmock/gmock.h>

#include "platform/base/Formula.h"
#include "platform/base/Json.h"

namespace kavrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

template <class Number>
Number Variable(std::string_view name) {
    if (name == "i") return 3;
    if (name == "leg_2") return 0.5;
    // This text carries no place of its own. The evaluator has to add it, as the "$nobody" case
    // below expects.
    throw DataError("there is no \"" + std::string(name) + '"');
}

template <class Number>
Number Work(std::string_view text, const Formulas<Number>& formulas = {}) {
    return formulas.Evaluate(text, Variable<Number>);
}

TEST(Formula, BothPrecisionsReadTheSameLanguage) {
    // Comparisons yield 1 or 0 and bind more loosely than sums: "$i < 2 + 1" is 3 < 3, so 0. The %
    // operator keeps the sign of the left side, giving -1 for -7 % 3, while mod gives 2.
    const std::pair<const char*, double> cases[] = {
        {"1 + 2 * 3 - 4 / 8", 6.5},
        {"-2 * -$i", 6},
        {"(1 + 2) * 3", 9},
        {"2 * $leg_2 + 1e1", 11},
        {"$i > 2", 1},
        {"$i < 2 + 1", 0},
        {"-7 % 3", -1},
        {"mod(-7, 3)", 2},
        {"min(4, $i, 5) + max(1, 2, 0)", 5},
        {"abs(-2) + floor(-1.5)", 0},
        {"sin(30) + cos(60)", 1},
        {"hypot(3, 4)", 5},
        {"-atan(1, 1)", -45},
        {"min(1 < 2, 5)", 1},
    };
    // Degrees turn by the float constant in either precision, as they always have.
    for (const auto& [text, value] : cases) {
        EXPECT_NEAR(Work<double>(text), value, 1e-5) << text;
        EXPECT_NEAR(Work<float>(text), value, 1e-5) << text;
    }
}

TEST(Formula, EachStepRoundsToItsPrecision) {
    // Worked in double and rounded at the end, the float sum would come out one step higher.
    EXPECT_EQ(Work<float>("16777216 + 1 + 1"), 16777216.0f);
    EXPECT_EQ(Work<float>("0.1 * 3"), 0.1f * 3);
    EXPECT_EQ(Work<double>("0.1 * 3"), 0.1 * 3);
}

TEST(Formula, ACallerAddsAndReplacesFunctions) {
    Formulas<float> formulas;
    formulas.Define("twice", 1, 1, [](std::span<const float> x, const auto&) { return 2 * x[0]; });
    // Takes the place of the built-in abs, ignores its argument and returns i, so the sum below is
    // 2 * 3 + 3 = 9. The built-in would give 7.
    formulas.Define("abs", 1, 1,
                    [](std::span<const float>, const auto& variables) { return variables("i"); });
    EXPECT_EQ(Work<float>("twice($i) + abs(-1)", formulas), 9);
    // Added functions belong to the object they were defined on, so a fresh default set does not
    // know twice.
    EXPECT_THAT([] { Work<float>("twice(1)"); }, ThrowsMessage<DataError>(HasSubstr("no function twice")));
}

TEST(Formula, AFaultQuotesTheFormulaAndItsPlace) {
    // Places count from 1 and include the "=" that the message puts before the text. "2 * (3" is
    // quoted as "=2 * (3", which has seven characters, so the missing bracket is reported at
    // character 8.
    const std::pair<const char*, const char*> faults[] = {
        {"2 * (3", "\"=2 * (3\": expected \")\" at character 8"},
        {"2 +", "expected a number at character 5"},
        {"1 2", "unexpected text at character 4"},
        {"2 * $", "expected a name at character 7"},
        {"1 + $nobody", "there is no \"nobody\" at character 6"},
        {"1 + nobody(1)", "no function nobody of 1 arguments at character 6"},
        {"floor(1, 2)", "no function floor of 2 arguments"},
        {"hypot(3)", "no function hypot of 1 arguments"},
        {"pi + 1", "expected \"(\" after pi"},
        {"(1, 2)", "expected \")\""},
        {"", "expected a number"},
        {"1 / 0", "\"=1 / 0\": no finite result"},
    };
    // Nesting this deep must end in a DataError rather than exhaust the stack.
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    EXPECT_THAT([&] { Work<double>(deep); }, ThrowsMessage<DataError>(HasSubstr("nested too deeply")));
    for (const auto& [text, message] : faults) {
        EXPECT_THAT([&] { Work<double>(text); }, ThrowsMessage<DataError>(HasSubstr(message))) << text;
        EXPECT_THAT([&] { Work<float>(text); }, ThrowsMessage<DataError>(HasSubstr(message))) << text;
    }
}

}  // namespace
}  // namespace kavrel
