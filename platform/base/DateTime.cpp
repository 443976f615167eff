/*
 * Computes dates as one count of milliseconds since midnight of 0001-01-01. Constructing and
 * parsing both go through operator+, so its limits hold for their results too. The calendar types
 * of chrono turn year, month and day into a number of days and back.
 */
#include "platform/base/DateTime.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "platform/base/Json.h"
#include "platform/base/Text.h"

namespace kavrel {
namespace {

namespace chrono = std::chrono;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

// The shape is cut to the length of the text, so one shape serves the short and the long forms. A
// '0' in it stands for any digit, and its space also accepts a T.
bool HasShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text, shape.substr(0, text.size()), [](char c, char wanted) {
        return wanted == '0' ? c >= '0' && c <= '9' : c == wanted || (c == 'T' && wanted == ' ');
    });
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
    *this = DateTime() + TimeSpan::FromDays(static_cast<double>(days.count())) +
            TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second);
}

DateTime DateTime::FromSystemClock() {
    timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // tm counts years from 1900 and months from 0. The constructor takes whole seconds, so the
    // milliseconds are added afterwards.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec) +
           TimeSpan{now.tv_nsec / 1'000'000};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.size() != 10 && text.size() != 19 && text.size() != 23) return {};
    if (!HasShape(text, "0000-00-00 00:00:00.000")) return {};
    // HasShape has checked the digits by now, so the result can be dereferenced. Parts beyond the
    // end of the text are 0: ten characters give midnight.
    const auto number = [&](size_t at, size_t digits) {
        return at < text.size() ? *ParseNumber<int>(text.substr(at, digits)) : 0;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // The calendar check refuses days that the month lacks, such as 2023-02-29.
    if (year < 1 || !(chrono::year(year) / month / day).ok() || hour > 23 || minute > 59 || second > 59)
        return {};
    return DateTime(year, month, day, hour, minute, second) + TimeSpan{number(20, 3)};
}

std::string DateTime::ToString(std::string_view pattern) const {
    const chrono::year_month_day date = kFirstDay + chrono::days((*this - DateTime()).Days());
    const TimeSpan time = TimeOfDay();
    const std::pair<std::string_view, int64_t> parts[] = {
        {"yyyy", int(date.year())},       {"MM", unsigned(date.month())},
        {"dd", unsigned(date.day())},     {"HH", time.Hours()},
        {"mm", time.Minutes()},           {"ss", time.Seconds()},
        {"fff", time.milliseconds % 1000}};
    std::string text(pattern);
    // Pads each value to the length of its token: month 3 gives "03" for MM.
    for (const auto& [token, value] : parts)
        text = ReplaceAll(text, token, fmt::format("{:0{}}", value, token.size()));
    return text;
}

DateTime DateTime::FromJson(const Json& json) {
    if (const auto date = Parse(json.AsString())) return *date;
    throw DataError(fmt::format("\"{:.40}\" is not a date", json.AsString()));
}

Json DateTime::ToJson() const { return ToString("yyyy-MM-ddTHH:mm:ss.fff"); }

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // The span is clamped first so that the sum cannot overflow; the second clamp keeps the result
    // within the range.
    sum.m_milliseconds = Clamp(m_milliseconds + Clamp(span.milliseconds, -kRange, kRange), 0, kRange - 1);
    return sum;
}

}  // namespace kavrel
