#pragma once

#include <compare>
#include <string>

namespace kavrel::Lanthorn {

/// A big number: `value` times 1000 to the power of `exponent`. Subtraction stops at zero.
struct unlimited {
    float value = 0;
    int exponent = 0;

    unlimited() = default;
    /// Does not normalise.
    unlimited(float mantissa, int power = 0) : value(mantissa), exponent(mantissa == 0 ? 0 : power) {}

    unlimited operator+(unlimited other) const;
    unlimited operator-(unlimited other) const;
    unlimited operator*(float factor) const;
    bool operator==(const unlimited&) const = default;
    std::partial_ordering operator<=>(const unlimited& other) const {
        return exponent != other.exponent ? exponent <=> other.exponent : value <=> other.value;
    }

    /// Three digits and a suffix: "1.50k", "12.3m", "1.00AA".
    std::string ToString() const;
    static std::string GetExponentIdentifier(int exponent);
};

}  // namespace kavrel::Lanthorn
