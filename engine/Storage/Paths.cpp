/*
 * Judges names and paths by their text alone, and reads whole files from paths that are used as
 * given.
 */
#include "engine/Storage/Paths.h"

#include <SDL_filesystem.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Engine
{
bool IsPlainName(std::string_view name)
{
    // Taken as unsigned, so that the bytes of UTF-8 letters, 0x80 and up, are not negative and
    // mistaken for control characters.
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7F; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool IsContainedPath(std::string_view path)
{
    // Each piece must be a plain name, so "/a", "a//b" and "a/" all fail for an empty one, as does
    // an empty path.
    for (std::size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1))
        if (!IsPlainName(path.substr(0, slash)))
            return false;
    return IsPlainName(path);
}

Result<std::string> ReadWholeFile(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return Failure{path + ": " + error.message()};
    std::string bytes(size, '\0');
    // Asks for exactly the size found above, so a file that has shrunk since then fails rather
    // than coming back padded with zeros.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return Failure{path + ": cannot be read"};
    return bytes;
}

bool IsFile(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string ExecutableFolder()
{
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
    // SDL ends the path with a separator, which parent_path() drops: "/opt/game/" becomes
    // "/opt/game". Without a path from SDL, the working directory stands in.
    return folder ? std::filesystem::path(folder.get()).parent_path().string() : ".";
}
} // namespace Engine
