/*
 * Turns resource paths into file paths under the root folder and reads or lists what is there.
 * ReadText goes through ReadBytes, and both that and ReadPicture end in ReadUnder, which checks
 * the path before the disk is touched. RequireResource sits on top, for callers that cannot go on
 * without the data.
 */
#include "engine/Storage/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace Engine
{
namespace
{
Result<std::string> ReadUnder(const std::string& folder, std::string_view file)
{
    if (!IsContainedPath(file))
        return Failure{fmt::format("\"{}\" is not a resource path", file)};
    return ReadWholeFile(fmt::format("{}/{}", folder, file));
}
} // namespace

bool Resources::Exists(std::string_view file) const
{
    return IsContainedPath(file) && IsFile(fmt::format("{}/assets/{}", m_folder, file));
}

Result<std::string> Resources::ReadBytes(std::string_view file) const
{
    return ReadUnder(m_folder + "/assets", file);
}

Result<std::string> Resources::ReadText(std::string_view path) const
{
    return ReadBytes(fmt::format("{}.json", path));
}

Result<std::string> Resources::ReadPicture(std::string_view path) const
{
    return ReadUnder(m_folder + "/pictures", fmt::format("{}.png", path));
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const
{
    std::vector<std::string> names;
    // With an error code a folder that cannot be opened yields no entries instead of an exception,
    // so the list is then empty.
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::directory_iterator(fmt::format("{}/assets/{}", m_folder, folder), ignored))
        if (entry.path().extension() == extension)
            names.push_back(entry.path().stem());
    // Directories are iterated in no specified order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

void RequireResource(std::string_view path, const Field& target)
{
    const Result<std::string> text = Use<Resources>().ReadText(path);
    // A failed read skips the parsing, so `read` carries the first error of the two.
    if (const Result<> read = text ? ReadJson(*text, target) : Failure{text.Error()}; !read)
    {
        fmt::print(stderr, "The resource {} is broken: {}\n", path, read.Error());
        std::abort();
    }
}
} // namespace Engine
