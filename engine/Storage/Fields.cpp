/*
 * Turns one field into text and back by a switch on its kind. ToText() spells out real numbers,
 * texts, colours and dates itself and leaves the rest to WriteJson(); SetFromText() reads all
 * single values itself and leaves records, lists, maps and optionals to ReadJson(). The JSON code
 * calls both functions for single values in turn, so a kind that it sends here must not be passed
 * back to it, or the two would call each other without end.
 */
#include "engine/Storage/Fields.h"

#include "engine/Storage/Json.h"
#include "engine/Storage/Palette.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine
{
namespace
{
// Blanks alone give an empty text: min() turns npos into the size, and npos + 1 wraps round to 0.
std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that it cannot use, so "12x" is refused for ending
    // early. For real types it also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(static_cast<double>(number)))
        return std::nullopt;
    return number;
}

std::optional<bool> ParseBoolean(std::string_view text)
{
    const auto is = [text](std::string_view word) {
        return std::ranges::equal(text, word, [](unsigned char a, char b) { return std::tolower(a) == b; });
    };
    if (is("true") || is("false"))
        return is("true");
    return std::nullopt;
}

template <class T>
bool Assign(const Field& field, const std::optional<T>& value)
{
    if (value)
        field.As<T>() = *value;
    return value.has_value();
}

// Names go first and must match in case. Any other text has to be a number, so an enumeration can
// be set either way.
bool AssignWhole(const Field& field, std::string_view text)
{
    for (const Enumerator& enumerator : field.Type->Enumerators())
        if (text == enumerator.Name)
            return field.Type->SetWhole(field.Address, enumerator.Value);
    const auto number = Detail::ParseWhole(text);
    return number && field.Type->SetWhole(field.Address, *number);
}
} // namespace

std::optional<std::int64_t> Detail::ParseWhole(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

FieldKind Field::Kind() const
{
    return Type->Kind;
}

std::vector<Field> Field::Members() const
{
    return Type->Members ? Type->Members(Address) : std::vector<Field>{};
}

std::string ToText(const Field& field)
{
    switch (field.Kind())
    {
    case FieldKind::Real:
        return field.Type->IsSinglePrecision ? fmt::format("{}", field.As<float>())
                                             : fmt::format("{}", field.As<double>());
    case FieldKind::Text: return field.As<std::string>();
    case FieldKind::Color: return ToHex(field.As<Color>());
    case FieldKind::Date: return ToIso8601(field.As<DateTime>());
    default: return WriteJson(field);
    }
}

Result<> SetFromText(const Field& field, std::string_view text)
{
    const auto outcome = [text](bool isRead, std::string_view expected) -> Result<> {
        if (isRead)
            return {};
        return Failure{fmt::format("\"{}\" is not {}", text, expected)};
    };

    const std::string_view word = Trimmed(text);
    switch (field.Kind())
    {
    case FieldKind::Boolean: return outcome(Assign(field, ParseBoolean(word)), "true or false");
    case FieldKind::Whole: return outcome(AssignWhole(field, word), "a whole number in range");
    case FieldKind::Real:
        return outcome(field.Type->IsSinglePrecision ? Assign(field, ParseNumber<float>(word))
                                                     : Assign(field, ParseNumber<double>(word)),
                       "a number in range");
    // A text is taken as it stands, blanks included, where the other single values are read from
    // the trimmed word.
    case FieldKind::Text: field.As<std::string>() = text; return {};
    case FieldKind::Color: return outcome(Assign(field, ParseColor(word)), "a colour");
    case FieldKind::Date: return outcome(Assign(field, ParseIso8601(word)), "a date");
    default: return ReadJson(text, field);
    }
}
} // namespace Engine
