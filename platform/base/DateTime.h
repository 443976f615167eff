#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Math.h"

namespace kavrel {

class Json;

struct TimeSpan {
    int64_t milliseconds = 0;

    static constexpr TimeSpan FromSeconds(double seconds) { return {ToInt<int64_t>(seconds * 1000)}; }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    // As on a clock face: 25 hours are 1 day and 1 hour.
    int Days() const { return ToInt(TotalDays()); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
    TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A local civil date and time in the years 1 to 9999. The default is the earliest, midnight of 0001-01-01.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The machine's clock. The game asks `Calendar::Now` instead, which tests and the driver control.
    static DateTime FromSystemClock();
    /// Reads "2024-02-29", optionally followed by a space or a T and "13:05:59" or "13:05:59.250".
    static std::optional<DateTime> Parse(std::string_view text);
    /// Replaces yyyy, MM, dd, HH, mm, ss and fff in the pattern.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    static DateTime FromJson(const Json& json);
    Json ToJson() const;

    TimeSpan TimeOfDay() const { return {m_milliseconds % TimeSpan::FromDays(1).milliseconds}; }
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// Stops at either end of the range.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const {
        return *this + TimeSpan{-std::max(span.milliseconds, -kRange)};
    }
    TimeSpan operator-(DateTime other) const { return {m_milliseconds - other.m_milliseconds}; }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t kRange = TimeSpan::FromDays(3'652'059).milliseconds;
    int64_t m_milliseconds = 0;
};

}  // namespace kavrel
