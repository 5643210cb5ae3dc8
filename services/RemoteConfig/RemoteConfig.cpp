/*
 * Reads a configuration text as a boolean, an integer or a real number, and gives nothing unless
 * the whole text fits.
 */
#include "services/RemoteConfig/RemoteConfig.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Services
{
namespace
{
constexpr std::array<std::string_view, 6> TRUE_WORDS{"1", "true", "t", "yes", "y", "on"};
constexpr std::array<std::string_view, 7> FALSE_WORDS{"0", "false", "f", "no", "n", "off", ""};

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    // In a text of blanks nothing is found, and min cuts npos down to the size, which leaves the
    // text empty. On the next line npos + 1 wraps to 0, so empty stays empty.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    // from_chars takes no leading plus, so "+5" loses it, while "+-5" keeps it and is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The check of `stop` refuses "12px", and "1.5" as an integer; isfinite refuses "inf" and
    // "nan", which from_chars accepts for a double.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}
} // namespace

std::optional<bool> RemoteValue::BooleanValue() const
{
    std::string word = m_text;
    for (char& letter : word)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (std::ranges::count(TRUE_WORDS, word) > 0)
        return true;
    if (std::ranges::count(FALSE_WORDS, word) > 0)
        return false;
    return std::nullopt;
}

std::optional<std::int64_t> RemoteValue::LongValue() const
{
    return Parse<std::int64_t>(m_text);
}

std::optional<double> RemoteValue::DoubleValue() const
{
    return Parse<double>(m_text);
}
} // namespace Services
