/*
 * Exercises small value types on plain numbers, with no scene behind them. Some are pure functions
 * of their input. Others hold observers or holders, and there the tests also check who is
 * notified, in which order, and that a subscription ends with its owner.
 */
#include <gmock/gmock.h>

#include "kit/values/BrokerBool.h"
#include "kit/values/Curves.h"
#include "kit/values/PriorityQueue.h"
#include "kit/values/Ranged.h"
#include "kit/values/Unlimited.h"
#include "kit/values/VariationalValue.h"

namespace kavrel::Lanthorn {
namespace {

using testing::ElementsAre;

TEST(KitValues, CurvesHaveTheirShapes) {
    // The first three follow from sines: 1 - cos(pi / 8) = 0.0761, sin(pi / 8) = 0.3827 and (1 -
    // cos(pi / 4)) / 2 = 0.1464.
    const std::pair<CurveShape, float> atAQuarter[] = {{CurveShape::EaseIn, 0.0761f},
                                                       {CurveShape::EaseOut, 0.3827f},
                                                       {CurveShape::EaseInOut, 0.1464f},
                                                       {CurveShape::CardSin, 0.8205f},
                                                       {CurveShape::CardSin2, 1.1438f}};
    for (const auto& [shape, expected] : atAQuarter) {
        EXPECT_NEAR(Curves::Apply(shape, 0.25f), expected, 1e-4f);
        EXPECT_EQ(Curves::Apply(shape, 0), 0);
        // Input past the end is held at 1 for these shapes, while Linear below lets 1.5 through.
        EXPECT_EQ(Curves::Apply(shape, 1.5f), 1);
    }
    EXPECT_EQ(Curves::Apply(CurveShape::Linear, 1.5f), 1.5f);
}

TEST(KitValues, ObserversHearRealChangesOnceEachInOrder) {
    // NaN differs from itself, so a plain comparison would take the second NaN for a change.
    ObservableValue<float> value(NAN);
    std::string heard;
    const auto a = [&] { heard += 'a'; };
    const auto b = [&] { heard += 'b'; };
    value.RegisterObserver(a);
    value.RegisterObserver(b);
    value.RegisterObserver(a);
    value.SetValue(NAN);
    value.SetValue(1);
    // The three registrations each call their observer (aba), then the single real change calls
    // each distinct observer once (ab).
    EXPECT_EQ(heard, "ababa");
}

TEST(KitValues, ABrokerCountsDistinctHolders) {
    BrokerBool flag(2);
    flag.Buy("a");
    // Holders compare by text here: a literal and a string both reading "a" count as one, below
    // the threshold of 2.
    flag.Buy(std::string("a"));
    EXPECT_FALSE(flag);
    flag.Buy(&flag);
    flag.Sell("never bought");
    EXPECT_TRUE(flag);
    // The value follows from the holders, so setting it directly is refused.
    EXPECT_THROW(flag.SetValue(false), std::logic_error);
    flag.Sell("a");
    EXPECT_FALSE(flag);
}

TEST(KitValues, RangesBlendByType) {
    // Integers drop the fraction: 2 + 3 * 0.99 = 4.97 gives 4, and 22 - 10 * 0.25 = 19.5 gives 19.
    EXPECT_EQ((Ranged<int>{2, 5}.Evaluate(0.99f)), 4);
    EXPECT_EQ((Ranged<int>{22, 12}.Evaluate(0.25f)), 19);
    EXPECT_EQ((Ranged<bool>{false, true}.Evaluate(0.99f)), false);
    const Color magenta = Ranged<Color>{{1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}}.Evaluate(0.5f);
    // Halfway from red to blue is full magenta, not the darker (0.5, 0, 0.5) of a
    // channel-by-channel blend, and alpha is 1 although both ends have 0.5.
    EXPECT_LT(Distance(Vector4(magenta), Vector4(1, 0, 1, 1)), 1e-4f);
    // Each bound is carried past the second range: 2 + 4 * 1.5 = 8 and 4 + 6 * 1.5 = 13.
    EXPECT_EQ(Ranged<float>::Interpolate({2, 4}, {6, 10}, 1.5f), (Ranged<float>{8, 13}));
}

TEST(KitValues, AVariationalValueFollowsItsSource) {
    const auto source = std::make_shared<ObservableValue<int>>(13);
    {
        VariationalValue<float> value({{10, 100}, {0, 0}}, source, true, true);
        // Keys may be given unsorted. Looping over a length of 10, 13 reads as 3 and gives 30; -4
        // reads as 4, not 6, and gives 40. Without the loop, -4 is held at the first key.
        EXPECT_FLOAT_EQ(value, 30);
        source->SetValue(-4);
        EXPECT_FLOAT_EQ(value, 40);
        value.SetLoop(false);
        EXPECT_FLOAT_EQ(value, 0);
    }
    EXPECT_FALSE(source->onValueChanged.HasSubscribers());
    // Without blending, a key's value holds until the next key is reached, so 9 still gives 0.
    EXPECT_EQ(VariationalValue<int>({{0, 0}, {10, 100}}).Evaluate(9), 0);
    EXPECT_EQ(VariationalValue<std::string>::From({{5, "b"}, {1, "a"}})->GetValue(), "a");
    EXPECT_THROW(VariationalValue<float>(VariationalValue<float>::Keys()), std::out_of_range);
}

TEST(KitValues, TheQueueGivesTheHighestFirst) {
    PriorityQueue<int> queue;
    for (const int item : {1, 5, 3, 4, 2, 6}) queue.Enqueue(item, static_cast<float>(item));
    auto walk = queue.begin();
    std::vector<int> order;
    while (queue.Count() > 0) order.push_back(queue.Dequeue());
    EXPECT_THAT(order, ElementsAre(6, 5, 4, 3, 2, 1));
    // The iterator was taken before the queue changed, so moving it throws.
    EXPECT_THROW(++walk, std::logic_error);
    EXPECT_THROW(queue.Peek(), std::logic_error);
}

TEST(KitValues, BigNumbersKeepThreeDigits) {
    using U = unlimited;
    // The second argument counts factors of a thousand: 999k + 2k = 1001k, shown as 1.00m. A
    // difference below zero stops at 0. Letter pairs start at 9, so 9 + 26 = 35 is BA, and 9 + 26
    // * 26 = 685 opens the triples.
    const std::pair<U, const char*> cases[] = {{U(999, 1) + U(2, 1), "1.00m"}, {U(500) + U(1.5f, 1), "2.00k"},
                                               {U(1.5f, 1) - U(1, 1), "500"},  {U(2, 1) - U(3, 1), "0"},
                                               {U(5, 1) * 300, "1.50m"},       {U(2, 2) * 0.0001f, "200"},
                                               {U(12.34f, 2), "12.3m"},        {U(1, 9), "1.00AA"},
                                               {U(1, 35), "1.00BA"},           {U(1, 685), "1.00AAA"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(number.ToString(), text);
    EXPECT_GT(U(5, 2), U(999, 1));
    EXPECT_EQ(U(2, 1) * kInfinity, U(kInfinity, 1));
}

}  // namespace
}  // namespace kavrel::Lanthorn
