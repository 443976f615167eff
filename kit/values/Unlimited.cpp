/*
 * Does arithmetic on numbers kept as a mantissa and a power of 1000, and prints them with a
 * suffix. Sums and differences first bring both mantissas to one exponent, and results are then
 * shifted by thousands to keep the mantissa readable.
 */
#include "kit/values/Unlimited.h"

#include <array>
#include <stdexcept>

#include "platform/base/Format.h"
#include "platform/base/Math.h"

namespace kavrel::Lanthorn {
namespace {

constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::array EXPONENT_IDENTIFIERS{"", "k", "m", "b", "t", "q", "Q", "u", "U"};

float MantissaAt(unlimited number, int exponent) {
    // 500 at exponent 0 becomes 0.5 at exponent 1. The difference is taken in 64 bits, since that
    // of two distant ints could overflow.
    return std::pow(0.001f, static_cast<float>(int64_t{exponent} - number.exponent)) * number.value;
}

}  // namespace

unlimited unlimited::operator+(unlimited other) const {
    const int power = std::max(exponent, other.exponent);
    const float sum = MantissaAt(*this, power) + MantissaAt(other, power);
    // 600k + 700k gives 1300 at exponent 1, which is stored as 1.3 at exponent 2.
    return sum >= 1000 ? unlimited(sum * 0.001f, power + 1) : unlimited(sum, power);
}

unlimited unlimited::operator-(unlimited other) const {
    if (*this <= other) return {};
    const unlimited rest(value - MantissaAt(other, exponent), exponent);
    // 1.2m - 900k leaves 0.3 at exponent 2, which becomes 300 at exponent 1.
    return rest.value < 1 && rest.exponent > 0 ? unlimited(rest.value * 1000, rest.exponent - 1) : rest;
}

unlimited unlimited::operator*(float factor) const {
    unlimited product(value * factor, exponent);
    // Infinity times 0.001 is still infinity, so the first loop below would never end.
    if (!std::isfinite(product.value)) return product;
    for (; product.value >= 1000; ++product.exponent) product.value *= 0.001f;
    for (; product.value < 1 && product.exponent > 0; --product.exponent) product.value *= 1000;
    return product;
}

std::string unlimited::ToString() const {
    if (value == 0) return "0";
    const std::string number = value < 10    ? Format("{0:0.00}", value)
                               : value < 100 ? Format("{0:00.0}", value)
                                             : std::to_string(RoundToInt(value));
    return number + GetExponentIdentifier(exponent);
}

std::string unlimited::GetExponentIdentifier(int exponent) {
    if (exponent < 0) throw std::out_of_range("A big number has no negative exponent.");
    if (exponent < std::ssize(EXPONENT_IDENTIFIERS)) return EXPONENT_IDENTIFIERS[exponent];
    // Spreadsheet column names, from "AA" on.
    std::string letters;
    // Exponent 9, the first past the table, gives column 27: the loop puts in an A, goes on with
    // (27 - 1) / 26 = 1 and puts another A before it.
    for (int64_t column = int64_t{exponent} + 18; column > 0; column = (column - 1) / 26) {
        letters.insert(letters.begin(), LETTERS[(column - 1) % 26]);
    }
    return letters;
}

}  // namespace kavrel::Lanthorn
