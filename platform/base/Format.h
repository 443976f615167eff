#pragma once

#include <concepts>
#include <span>
#include <string>
#include <variant>

#include <fmt/format.h>

#include "platform/base/DateTime.h"

// Two formatters. `Format` fills the texts that players read, in the data's own style. fmt, which this header
// brings, serves logs, messages and keys; code outside the platform includes no fmt header of its own.
namespace kavrel {

/// One value for `Format`.
class FormatValue {
public:
    template <std::integral Int>
    FormatValue(Int value) : m_value(static_cast<int64_t>(value)) {}
    FormatValue(bool value) : FormatValue(value ? "True" : "False") {}
    FormatValue(float value) : m_value(value) {}
    FormatValue(double value) : m_value(value) {}
    FormatValue(DateTime value) : m_value(value) {}
    FormatValue(std::string value) : m_value(std::move(value)) {}
    FormatValue(std::string_view value) : FormatValue(std::string(value)) {}
    FormatValue(const char* value) : FormatValue(std::string(value)) {}

    /// Numbers take a picture ("00", "0.##", "#,##0") or a letter with a digit count ("F3", "N2", "D4"), and
    /// round halves away from zero. With no style, a number has the fewest digits that identify it.
    std::string ToString(std::string_view style = {}) const;

private:
    std::variant<int64_t, float, double, DateTime, std::string> m_value;
};

/// Fills the holes of a text meant for players: "Level {0}", "{0:00}:{1:00}". "{{" and "}}" are braces, and
/// a hole that names no value is left as it stands.
std::string FormatValues(std::string_view pattern, std::span<const FormatValue> values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatValues(pattern, std::initializer_list<FormatValue>{FormatValue(values)...});
}

}  // namespace kavrel
