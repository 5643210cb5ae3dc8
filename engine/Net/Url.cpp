/*
 * Percent-encodes text for use in addresses, with one shared routine that differs only in the
 * marks it keeps.
 */
#include "engine/Net/Url.h"

#include <fmt/core.h>

namespace Engine
{
namespace
{
// Works byte by byte, so a UTF-8 "é" becomes %C3%A9. "a b/c" gives a%20b%2Fc as a part, and
// a%20b/c as a path.
std::string Escape(std::string_view text, std::string_view keptMarks)
{
    std::string escaped;
    for (const char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            keptMarks.find(c) != text.npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return escaped;
}
} // namespace

std::string EscapeUrlPart(std::string_view text)
{
    return Escape(text, "-._~");
}

std::string EscapeUrlPath(std::string_view path)
{
    return Escape(path, "-._~/");
}
} // namespace Engine
