// Putting names and paths into addresses.
#pragma once

#include <string>

namespace Engine
{
// Everything but letters, digits and "-._~" becomes %XX, "/" included.
std::string EscapeUrlPart(std::string_view text);

// The same for each name between the slashes.
std::string EscapeUrlPath(std::string_view path);

inline std::string FileUrl(std::string_view wholePath)
{
    return "file://" + EscapeUrlPath(wholePath);
}
} // namespace Engine
