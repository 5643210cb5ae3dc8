/*
 * Reads and writes colours as text. Both hex codes and palette names end in ParseHex(), so a
 * palette entry must itself be a hex code and cannot point to another name.
 */
#include "engine/Storage/Palette.h"

#include "engine/Core/Math.h"
#include "engine/Storage/Resources.h"

#include <fmt/core.h>

#include <charconv>
#include <map>

namespace Engine
{
namespace
{
std::optional<Color> ParseHex(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t digits = 0;
    const char* last = text.data() + text.size();
    if (std::from_chars(text.data() + 1, last, digits, 16).ptr != last)
        return std::nullopt;
    // With "#FF000080" the shift leaves FF0000 as the colour, and the low byte 80 is 128, an alpha
    // of 128 / 255 or about 0.5.
    return text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, static_cast<float>(digits & 0xFF) / 255);
}
} // namespace

std::optional<Color> ParseColor(std::string_view text)
{
    if (text.starts_with('#'))
        return ParseHex(text);

    using Names = std::map<std::string, std::string, std::less<>>;
    // Loaded once, at the first colour that is not hex, and kept from then on. If loading fails
    // the table stays empty and every name is refused.
    static const Names palette = FromJson<Names>(Resources().ReadText("Palette").ValueOr("")).ValueOr({});
    const auto named = palette.find(text);
    return named != palette.end() ? ParseHex(named->second) : std::nullopt;
}

std::string ToHex(Color color)
{
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    const std::string opaque = fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
    // The rounded byte decides: an alpha of 0.999 becomes 255 and is left out.
    return byte(color.a) == 255 ? opaque : fmt::format("{}{:02X}", opaque, byte(color.a));
}
} // namespace Engine
