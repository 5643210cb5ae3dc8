/*
 * Reads the system clock as local or UTC seconds, and converts local times to and from a fixed
 * 19-character ISO 8601 form. Parsing checks the shape first, then the ranges, and gives nullopt
 * if either is wrong.
 */
#include "engine/Core/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <ctime>

namespace Engine
{
using namespace std::chrono;

DateTime SystemWallClock::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset gives local time: at 09:00 UTC an offset of 3600 yields 10:00.
    return DateTime(seconds(now + local.tm_gmtoff));
}

UtcTime SystemWallClock::UtcNow() const
{
    return UtcTime(seconds(std::time(nullptr)));
}

std::string ToIso8601(DateTime time)
{
    const year_month_day date(DateOf(time));
    const hh_mm_ss clock(time - DateOf(time));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseIso8601(std::string_view text)
{
    const auto fits = [](char found, char wanted) {
        // A '0' in the pattern accepts any digit; other characters must match exactly.
        return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
    };
    // This compares lengths too, so the digit positions read below exist and hold digits.
    if (!std::ranges::equal(text, std::string_view("0000-00-00T00:00:00"), fits))
        return std::nullopt;

    const auto number = [text](std::size_t at, std::size_t digits) {
        int value = 0;
        std::from_chars(text.data() + at, text.data() + at + digits, value);
        return value;
    };
    const year_month_day date = year(number(0, 4)) / number(5, 2) / number(8, 2);
    // Digits alone allow 2027-02-30, which ok() rejects. A leap second, written as 60, is refused
    // as well.
    if (!date.ok() || number(11, 2) > 23 || number(14, 2) > 59 || number(17, 2) > 59)
        return std::nullopt;
    return local_days(date) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
}
} // namespace Engine
