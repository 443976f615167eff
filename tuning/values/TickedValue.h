#pragma once

#include "kit/values/ValueRules.h"

namespace kavrel::Lanthorn::Internal::Dosage {

/// The session file stores these numbers.
enum class DosedValueType { Single = 0, Array = 1, Function = 2 };

/// One entry of a tuned value.
template <class T>
struct TickedValue {
    float tick = 0;
    T value{};

    /// The value at tick `at` on the way to `end`, not clamped.
    T Interpolate(const TickedValue& end, float at) const {
        return InterpolateValue(value, end.value, (at - tick) / (end.tick - tick));
    }
    bool operator==(const TickedValue& other) const {
        return tick == other.tick && SameValue(value, other.value);
    }
};

}  // namespace kavrel::Lanthorn::Internal::Dosage
