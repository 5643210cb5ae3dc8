// Local calendar time, and the wall clock that tells it and the time that is the same everywhere.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
using DateTime = std::chrono::local_seconds;
using UtcTime = std::chrono::sys_seconds; // for spans that must not jump with summer time or a change of time zone

// A service: Use<WallClock>().Now().
class WallClock
{
public:
    virtual ~WallClock() = default;
    virtual DateTime Now() const = 0;
    virtual UtcTime UtcNow() const = 0;
};

// The machine's own clock, in its time zone.
class SystemWallClock final : public WallClock
{
public:
    DateTime Now() const override;
    UtcTime UtcNow() const override;
};

inline std::chrono::local_days DateOf(DateTime time)
{
    return std::chrono::floor<std::chrono::days>(time);
}

// "2027-01-05T10:00:00"
std::string ToIso8601(DateTime time);
std::optional<DateTime> ParseIso8601(std::string_view text);
} // namespace Engine
