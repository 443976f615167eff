/*
 * Turns a share of time into a share of the way. ApplyEase finds the curve by arithmetic on the
 * enumeration's value, so the order of Ease and that of the table must agree.
 */
#include "platform/tween/Ease.h"

#include "platform/base/Math.h"

namespace kavrel {
namespace {

// The "out" form: four parabolas that meet at height 1, which is why the table reflects it.
float Bounce(float t) {
    const auto arc = [t](float middle, float lowest) {
        return 7.5625f * (t - middle) * (t - middle) + lowest;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// The "in" form of each family, in the enumeration's order. The other two forms are reflections of it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    [](float t) { return 1 - Bounce(1 - t); },
};

}  // namespace

float ApplyEase(Ease ease, float t) {
    // The ends are settled here because some curves miss them: the exponential one gives 2^-10 at
    // 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // InOutCubic is 9, so the index is 8: family 2 and form 2. At 0.75 it gives 1 - 0.5^3 / 2 =
    // 0.9375.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace kavrel
