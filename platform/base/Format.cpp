/*
 * Fills numbered holes in a text with values. FormatValues walks the pattern and hands each hole
 * to FillHole, which picks the value and calls its ToString. Numbers first become plain decimal
 * text; a style is then applied to those digits as characters, without further arithmetic.
 */
#include "platform/base/Format.h"

#include <fmt/format.h>

#include "platform/base/Text.h"

namespace kavrel {
namespace {

struct NumberStyle {
    size_t minWhole = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
};

// The style must not be empty. A letter without a count has two decimals for F and N, and one
// digit for D. Anything else is a picture, whose marks are counted: "#,##0.0#" gives at least one
// whole digit, one to two decimals, and grouping.
NumberStyle ParseStyle(std::string_view style) {
    const std::optional<uint8_t> count = ParseNumber<uint8_t>(style.substr(1));
    const size_t decimals = count.value_or(2);
    switch (ToUpper(style).front()) {
        case 'F': return {1, decimals, decimals, false};
        case 'N': return {1, decimals, decimals, true};
        case 'D': return {count.value_or(1), 0, 0, false};
    }
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view fraction = style.substr(whole.size());
    const auto tally = [](std::string_view text, char c) {
        return static_cast<size_t>(std::ranges::count(text, c));
    };
    return {tally(whole, '0'), tally(fraction, '0'), tally(fraction, '0') + tally(fraction, '#'),
            tally(whole, ',') > 0};
}

/// Works on the decimal digits, so that 2.675 rounds as it reads and not as it is stored.
void RoundDigits(std::string& whole, std::string& fraction, size_t decimals) {
    // The first digit dropped decides: "675" cut to two decimals has a '5' there, so "67" becomes
    // "68". The resize also pads a short fraction with zeros.
    bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    // The carry runs from the fraction on into the whole part: 9.99 with one decimal turns into
    // "0" and "0", and the insertion below makes it "10" and "0".
    for (std::string* digits : {&fraction, &whole}) {
        for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
    if (carry) whole.insert(0, "1");
}

std::string ApplyStyle(std::string_view plain, NumberStyle style) {
    const bool negative = plain.starts_with('-');
    const auto parts = Split(plain.substr(negative), '.');
    std::string whole(parts[0]);
    std::string fraction(parts.size() > 1 ? parts[1] : "");
    RoundDigits(whole, fraction, style.maxDecimals);

    // Checked after rounding, so that -0.001 with "F2" gives "0.00" without a sign.
    const bool isZero = (whole + fraction).find_first_not_of('0') == std::string::npos;
    while (fraction.size() > style.minDecimals && fraction.back() == '0') fraction.pop_back();
    // A lone zero counts as no digits, so the picture "#.##" shows 0.5 as ".5", while "0.##" pads
    // it back to "0.5".
    whole = fmt::format("{:0>{}}", whole == "0" ? "" : whole, style.minWhole);
    // Goes from right to left, so the places still to come do not shift: "1234567" becomes
    // "1234,567", then "1,234,567".
    for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ",");
    return (negative && !isZero ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

template <class Number>
std::string NumberText(Number value, std::string_view style) {
    // Holds the longest fixed form of a double, which takes well over 300 characters for the
    // largest and the smallest values.
    char buffer[400];
    char* end = nullptr;
    if constexpr (std::integral<Number>) {
        end = fmt::format_to(buffer, "{}", value);
    } else {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
        // Converts in the value's own type, so that the float 0.1f gives "0.1" and not the digits
        // of its double.
        end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr;
    }
    const std::string_view plain(buffer, end);
    return style.empty() ? std::string(plain) : ApplyStyle(plain, ParseStyle(style));
}

std::string FillHole(std::string_view hole, std::span<const FormatValue> values) {
    // The first colon ends the index, so a style may hold colons itself: "{0:HH:mm}" has the style
    // "HH:mm".
    const std::string_view inside = hole.substr(1, hole.size() - 2);
    const size_t colon = inside.find(':');
    const auto index = ParseNumber<size_t>(inside.substr(0, colon));
    if (!index || *index >= values.size()) return std::string(hole);
    return values[*index].ToString(colon == inside.npos ? "" : inside.substr(colon + 1));
}

}  // namespace

std::string FormatValue::ToString(std::string_view style) const {
    return std::visit(
        [&]<class T>(const T& value) {
            // Texts ignore the style, and so do bools, which are stored as texts.
            if constexpr (std::same_as<T, std::string>) {
                return value;
            } else if constexpr (std::same_as<T, DateTime>) {
                return style.empty() ? value.ToString() : value.ToString(style);
            } else {
                return NumberText(value, style);
            }
        },
        m_value);
}

std::string FormatValues(std::string_view pattern, std::span<const FormatValue> values) {
    std::string text;
    while (!pattern.empty()) {
        const bool doubled = pattern.starts_with("{{") || pattern.starts_with("}}");
        // A "{" without a "}" after it is copied as plain text, like a lone "}". Values go
        // straight to the output, so braces inside them open no holes.
        const size_t close = !doubled && pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        if (close == pattern.npos) {
            text += pattern.front();
            pattern.remove_prefix(doubled ? 2 : 1);
        } else {
            text += FillHole(pattern.substr(0, close + 1), values);
            pattern.remove_prefix(close + 1);
        }
    }
    return text;
}

}  // namespace kavrel
