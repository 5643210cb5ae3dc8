// Labels draw from left to right, so a Hebrew or Arabic text is turned round for them. Arabic letters are not joined.
#pragma once

#include <string>
#include <string_view>

namespace Zendrik
{
// Numbers and Latin words keep their direction, and a text with neither script comes back as it is.
// A label would wrap the turned text with its last line first: `maxLineLength` characters, unless 0, wraps it before.
// Unless `keepDigits` is set, an Arabic text gets Arabic digits.
std::string ToDisplayOrder(std::string_view utf8, int maxLineLength, bool keepDigits);
} // namespace Zendrik
