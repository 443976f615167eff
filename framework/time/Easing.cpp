/*
 * Computes easing curves, which turn progress k from 0 to 1 into eased progress over about the
 * same span. Ease() clamps the time, and EaseUnclamped() picks the function from a table by the
 * number of its EasingType. Joined() builds InOut from a family's In and Out, except for
 * Sinusoidal, Elastic and Back, which have formulas of their own.
 */
#include "framework/time/Easing.h"

#include <array>

#include "platform/base/Math.h"

namespace kavrel::inline NarvLib {
namespace EasingFunctions {
namespace {

constexpr float kOvershoot = 1.70158f;
// Larger than kOvershoot because Back::InOut halves the curve: with this value PullBack() dips to
// about -0.2, which halved is the -0.1 that kOvershoot gives.
constexpr float kInOutOvershoot = 2.5949094f;

// `exponent` must not be negative, or the recursion does not end. Odd powers keep the sign of the
// base, which is why Cubic::Out and Quintic::Out add the power of k - 1 while Quartic::Out
// subtracts it.
constexpr float Power(float base, int exponent) {
    return exponent == 0 ? 1 : base * Power(base, exponent - 1);
}
// A sine of period 0.4 that is -1 at k = 0, which makes Elastic::Out start from 1 - 1 = 0.
float Wobble(float k) { return std::sin((k - 0.1f) * (2 * kPi) / 0.4f); }
float PullBack(float k, float overshoot) { return k * k * ((overshoot + 1) * k - overshoot); }

/// The first half is the "in" curve and the second the "out" curve, each at twice the pace.
template <class Family>
float Joined(float k) {
    // For Quadratic at k = 0.75, m is 1.5, Out(0.5) is 0.75 and the result 0.875. The halves meet
    // at 0.5 only because In(1) is 1 and Out(0) is 0.
    const float m = 2 * k;
    return m < 1 ? 0.5f * Family::In(m) : 0.5f * Family::Out(m - 1) + 0.5f;
}

}  // namespace

float Linear(float k) { return k; }

float Quadratic::In(float k) { return k * k; }
float Quadratic::Out(float k) { return k * (2 - k); }
float Quadratic::InOut(float k) { return Joined<Quadratic>(k); }

float Cubic::In(float k) { return Power(k, 3); }
float Cubic::Out(float k) { return 1 + Power(k - 1, 3); }
float Cubic::InOut(float k) { return Joined<Cubic>(k); }

float Quartic::In(float k) { return Power(k, 4); }
float Quartic::Out(float k) { return 1 - Power(k - 1, 4); }
float Quartic::InOut(float k) { return Joined<Quartic>(k); }

float Quintic::In(float k) { return Power(k, 5); }
float Quintic::Out(float k) { return 1 + Power(k - 1, 5); }
float Quintic::InOut(float k) { return Joined<Quintic>(k); }

float Sinusoidal::In(float k) { return 1 - std::cos(k * kPi / 2); }
float Sinusoidal::Out(float k) { return std::sin(k * kPi / 2); }
// The same curve that Joined() would give, in one formula for both halves.
float Sinusoidal::InOut(float k) { return 0.5f * (1 - std::cos(k * kPi)); }

// The power alone would give 1/1024 at 0, hence the special case. Out has the like at 1.
float Exponential::In(float k) { return k == 0 ? 0 : std::pow(1024.f, k - 1); }
float Exponential::Out(float k) { return k == 1 ? 1 : 1 - std::exp2(-10 * k); }
float Exponential::InOut(float k) { return Joined<Exponential>(k); }

// For k outside [-1, 1] the root is of a negative number and the result is NaN; for Out this holds
// outside [0, 2].
float Circular::In(float k) { return 1 - std::sqrt(1 - k * k); }
float Circular::Out(float k) { return std::sqrt(1 - Power(k - 1, 2)); }
float Circular::InOut(float k) { return Joined<Circular>(k); }

float Elastic::In(float k) { return k == 0 || k == 1 ? k : -std::exp2(10 * (k - 1)) * Wobble(k - 1); }
float Elastic::Out(float k) { return k == 0 || k == 1 ? k : 1 + std::exp2(-10 * k) * Wobble(k); }
// Unlike its halves, this one misses 0 and 1 by a hair.
float Elastic::InOut(float k) {
    // The halves meet at k = 0.5, where b is 0, Wobble() is -1 and both give 0.5.
    const float b = 2 * k - 1;
    return b < 0 ? -0.5f * std::exp2(10 * b) * Wobble(b) : 1 + 0.5f * std::exp2(-10 * b) * Wobble(b);
}

float Back::In(float k) { return PullBack(k, kOvershoot); }
float Back::Out(float k) { return 1 - PullBack(1 - k, kOvershoot); }
float Back::InOut(float k) {
    const float m = 2 * k;
    return m < 1 ? 0.5f * PullBack(m, kInOutOvershoot) : 1 - 0.5f * PullBack(2 - m, kInOutOvershoot);
}

float Bounce::In(float k) { return 1 - Out(1 - k); }
float Bounce::Out(float k) {
    // A parabola with its lowest point at `middle`. The later floors lie 1/4, 1/16 and 1/64 below
    // 1, and neighbouring arcs meet at 1: at k = 0.36363637 the second gives about 0.25 + 0.75.
    const auto arc = [k](float middle, float floor) { return 7.5625f * Power(k - middle, 2) + floor; };
    if (k < 0.36363637f) return arc(0, 0);
    if (k < 0.72727275f) return arc(0.54545456f, 0.75f);
    if (k < 0.90909094f) return arc(0.8181818f, 0.9375f);
    return arc(0.95454544f, 0.984375f);
}
float Bounce::InOut(float k) { return Joined<Bounce>(k); }

}  // namespace EasingFunctions

float Easing::Ease(EasingType type, float time) { return EaseUnclamped(type, Clamp01(time)); }

// A number that is no EasingType makes at() throw std::out_of_range.
float Easing::EaseUnclamped(EasingType type, float time) {
    using namespace EasingFunctions;
    // clang-format off
    static constexpr std::array kCurves{
        Linear,
        Quadratic::In,   Quadratic::Out,   Quadratic::InOut,
        Cubic::In,       Cubic::Out,       Cubic::InOut,
        Quartic::In,     Quartic::Out,     Quartic::InOut,
        Quintic::In,     Quintic::Out,     Quintic::InOut,
        Sinusoidal::In,  Sinusoidal::Out,  Sinusoidal::InOut,
        Exponential::In, Exponential::Out, Exponential::InOut,
        Circular::In,    Circular::Out,    Circular::InOut,
        Elastic::In,     Elastic::Out,     Elastic::InOut,
        Back::In,        Back::Out,        Back::InOut,
        Bounce::In,      Bounce::Out,      Bounce::InOut,
    };
    // clang-format on
    return kCurves.at(static_cast<size_t>(type))(time);
}

}  // namespace kavrel::inline NarvLib
