/*
 * Splits the text into code points, wraps it in reading order, then reverses each line and turns
 * its left-to-right runs back. Digits are replaced last: Arabic digits count as right-to-left
 * here, so replacing them earlier would leave numbers reversed.
 */
#include "framework/Localization/RightToLeft.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <vector>

namespace Zendrik
{
namespace
{
using Character = std::string; // its bytes, which sort as the code points do

bool IsArabic(const Character& character)
{
    return character >= "\u0600" && character < "\u0700";
}

bool IsRightToLeft(const Character& character)
{
    return character >= "\u0590" && character < "\u0700";
}

// Spaces and punctuation go neither way: they follow what surrounds them.
bool IsLeftToRight(const Character& character)
{
    if (character.size() == 1)
        return std::isalnum(static_cast<unsigned char>(character[0]));
    return character >= "\u00C0" && character < "\u0590";
}

std::vector<Character> Split(std::string_view utf8)
{
    std::vector<Character> characters;
    for (const char byte : utf8)
    {
        // A byte of the form 10xxxxxx continues the current character. The first byte opens one
        // regardless, so back() has something to refer to.
        if (characters.empty() || (byte & 0xC0) != 0x80)
            characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

void Wrap(std::span<Character> text, int maxLineLength)
{
    auto lineStart = text.begin();
    auto lastSpace = text.end();
    for (auto at = text.begin(); at != text.end(); ++at)
    {
        if (*at == " " || *at == "\n")
            lastSpace = at;
        // With a limit of 4, "ab cd ef" breaks at both spaces; with 5, only at the second. A word
        // longer than the limit is not cut, and the line ends at the next space.
        if (*at == "\n" || (at - lineStart >= maxLineLength && lastSpace != text.end()))
        {
            *lastSpace = "\n";
            lineStart = lastSpace + 1;
            lastSpace = text.end();
        }
    }
}

void Mirror(Character& character)
{
    constexpr std::string_view PAIRS = "()[]{}<>";
    // Partners sit side by side, so flipping the lowest bit of the index swaps them: 0 and 1, 2
    // and 3.
    if (const std::size_t at = PAIRS.find(character); at != PAIRS.npos)
        character = PAIRS[at ^ 1];
}

void TurnRound(std::span<Character> line)
{
    std::ranges::reverse(line);
    for (auto at = line.begin(); at != line.end();)
    {
        if (!IsLeftToRight(*at))
        {
            Mirror(*at++);
            continue;
        }
        // The run reaches to the next right-to-left character, then gives back trailing spaces and
        // punctuation. It can't shrink to nothing, as its first character is left-to-right.
        // Brackets inside it are reversed twice and so need no mirroring.
        auto runEnd = std::find_if(at, line.end(), IsRightToLeft);
        while (!IsLeftToRight(runEnd[-1]))
            --runEnd;
        std::reverse(at, runEnd);
        at = runEnd;
    }
}

void UseArabicDigit(Character& character)
{
    constexpr std::string_view DIGITS = "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669";
    constexpr int BYTES = 2;
    // Each Arabic digit takes two bytes, so 3 is read from offset 6.
    if (character[0] >= '0' && character[0] <= '9')
        character = DIGITS.substr((character[0] - '0') * BYTES, BYTES);
}
} // namespace

std::string ToDisplayOrder(std::string_view utf8, int maxLineLength, bool keepDigits)
{
    std::vector<Character> text = Split(utf8);
    // Such text is not wrapped either, whatever the limit.
    if (std::ranges::none_of(text, IsRightToLeft))
        return std::string(utf8);

    if (maxLineLength > 0)
        Wrap(text, maxLineLength);
    for (auto line = text.begin(); line != text.end();)
    {
        const auto lineEnd = std::find(line, text.end(), "\n");
        TurnRound({line, lineEnd});
        // The line break itself stays put, which keeps the lines in order.
        line = lineEnd == text.end() ? lineEnd : lineEnd + 1;
    }
    if (!keepDigits && std::ranges::any_of(text, IsArabic))
        std::ranges::for_each(text, UseArabicDigit);

    std::string shown;
    for (const Character& character : text)
        shown += character;
    return shown;
}
} // namespace Zendrik
