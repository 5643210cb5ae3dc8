/*
 * Derives canvas dimensions from the screen's shape and turns loosely formatted text into dates
 * and enumerator matches. The multipliers stretch one side of the reference canvas and leave the
 * other at 1, with isTablet choosing which. Unreadable dates come back as ZERO_DATE.
 */
#include "framework/Utility/MainGameUtils.h"

#include "engine/Core/Screen.h"
#include "engine/Core/Services.h"
#include "engine/UI/Canvas.h"

#include <fmt/core.h>

#include <cctype>

namespace Zendrik::MainGameUtils
{
namespace
{
constexpr float TABLET_RATIO = 1.6f;

// Above 1 on a screen that is taller than the reference.
float Tallness()
{
    const Vec2 screen = Use<Screen>().Size();
    // Height over width relative to 16:9, so 1080x2400 gives 21600 / 17280 = 1.25.
    return (screen.y * 9) / (screen.x * 16);
}
} // namespace

float deviceRatio()
{
    const Vec2 screen = Use<Screen>().Size();
    return screen.y / screen.x;
}

bool isTablet()
{
    return deviceRatio() < TABLET_RATIO;
}

float deviceHeightMultiplier()
{
    // Just above the tablet limit this falls below 1: 1200x1920 gives 0.9.
    return isTablet() ? 1 : Tallness();
}

float deviceWidthMultiplier()
{
    // A tablet widens instead: 1536x2048 has a tallness of 0.75, hence 1.333.
    return isTablet() ? 1 / Tallness() : 1;
}

float canvasWidth()
{
    return REFERENCE_RESOLUTION.x * deviceWidthMultiplier();
}

float canvasHeight()
{
    return REFERENCE_RESOLUTION.y * deviceHeightMultiplier();
}

DateTime TryParseDateTime(std::string_view text)
{
    // The length test comes first, so the indexing and substr calls stay in range.
    if (text.size() != FORMAT_DATE_TIME.size() || text[2] != '/' || text[5] != '/')
        return ZERO_DATE;
    return ParseIso8601(fmt::format("{}-{}-{}T00:00:00", text.substr(6), text.substr(0, 2), text.substr(3, 2)))
        .value_or(ZERO_DATE);
}

DateTime ReverseStringToDateTime(std::string_view text)
{
    for (const std::string_view time : {"", "T00:00:00"})
        if (const std::optional<DateTime> read = ParseIso8601(std::string(text) += time))
            return *read;
    return TryParseDateTime(text);
}

bool NamesEnumerator(std::string_view text, std::string_view name, long long value)
{
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // The lambda takes unsigned char because tolower is undefined for negative values.
    return std::ranges::equal(text, name, {}, lower, lower) || text == std::to_string(value);
}
} // namespace Zendrik::MainGameUtils
