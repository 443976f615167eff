/*
 * Holds two bounds and gives a value between them, at a chosen rate or at a random one.
 */
#pragma once

#include "kit/values/ValueRules.h"
#include "platform/base/Random.h"

namespace kavrel::Lanthorn {

/// Two bounds, in any order.
template <class T>
struct Ranged {
    T min{};
    T max{};

    T Evaluate(float rate) const {
        // Rates up to 0 or from 1 on give a bound itself. Int bounds of 5 and 3 at rate 0.5 give 5
        // + floor(-2 * 0.5) = 4.
        return rate <= 0 ? min : rate >= 1 ? max : InterpolateValue(min, max, rate);
    }
    T Sample() const { return Evaluate(Random::Value()); }
    /// Every such read draws a new number.
    operator T() const { return Sample(); }

    static Ranged Interpolate(const Ranged& a, const Ranged& b, float rate) {
        return {InterpolateValue(a.min, b.min, rate), InterpolateValue(a.max, b.max, rate)};
    }

    bool operator==(const Ranged& other) const {
        return SameValue(min, other.min) && SameValue(max, other.max);
    }
    std::string ToString() const { return ValueText(min) + " .. " + ValueText(max); }
};

}  // namespace kavrel::Lanthorn
