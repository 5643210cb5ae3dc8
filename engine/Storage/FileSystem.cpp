/*
 * Keeps files below one folder, turning each path into a whole one with Resolve() before the disk
 * is touched. Write() chains the virtual steps in a fixed order, and the first that fails ends the
 * chain and gives the caller its error. After construction only the atomic counter changes, which
 * numbers the temporary files.
 */
#include "engine/Storage/FileSystem.h"

#include "engine/Storage/Paths.h"

#include <fmt/core.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace Engine
{
namespace
{
Result<> Outcome(std::string_view path, std::error_code error)
{
    if (error)
        return Failure{fmt::format("{}: {}", path, error.message())};
    return {};
}

// `change` tells whether it went well, and leaves errno set if not.
template <class Change>
Result<> WithOpenFile(const Result<std::string>& path, Change change)
{
    if (!path)
        return Failure{path.Error()};
    // Append mode makes a missing file and never cuts an existing one, so Flush() can open a file
    // this way without harm to its content.
    std::FILE* file = std::fopen(path->c_str(), "ab");
    // fflush is part of the test, since a full disk may show only when the buffer goes out. errno
    // is taken before fclose, which could overwrite it.
    const bool isChanged = file && change(file) && std::fflush(file) == 0;
    const std::error_code error(isChanged ? 0 : errno, std::generic_category());
    if (file)
        std::fclose(file);
    return Outcome(*path, error);
}
} // namespace

FileSystem::FileSystem(const std::string& folder) : m_folder(std::filesystem::absolute(folder.empty() ? "." : folder))
{
}

std::string_view FileSystem::Relative(std::string_view path) const
{
    // The "/" matters: with the folder "/data", "/data/a" becomes "a", but "/data2/a" stays whole
    // and Resolve() then refuses it for its empty first name.
    return path.starts_with(m_folder + "/") ? path.substr(m_folder.size() + 1) : path;
}

Result<std::string> FileSystem::Resolve(std::string_view path) const
{
    path = Relative(path);
    if (!IsContainedPath(path))
        return Failure{fmt::format("\"{}\" is not a path inside the data folder", path)};
    return fmt::format("{}/{}", m_folder, path);
}

Result<> FileSystem::Write(std::string_view path, std::string_view bytes)
{
    path = Relative(path);
    // Checked before anything is made, because the temporary name can pass where the path does
    // not: "a/.." would become "a/...0.tmp", a plain name.
    if (const auto whole = Resolve(path); !whole)
        return Failure{whole.Error()};

    // Numbered, since two threads may be writing the same file.
    const std::string temporary = fmt::format("{}.{}.tmp", path, m_writeCount++);
    const std::size_t slash = path.rfind('/');
    const std::string_view folder = slash == path.npos ? "" : path.substr(0, slash);

    Result<> step = MakeFolder(folder);
    // The count starts at 0 with each FileSystem, so a process that died may have left this very
    // name behind, and Append() would add to its bytes.
    if (step)
        step = Remove(temporary);
    if (step)
        step = Append(temporary, bytes);
    // The bytes must be on disk before the rename, or a power cut could leave the new name on a
    // file without its content.
    if (step)
        step = Flush(temporary);
    if (step)
        step = Rename(temporary, path);
    if (step)
        step = FlushFolder(folder);
    if (!step)
        (void)Remove(temporary);
    return step;
}

bool FileSystem::Exists(std::string_view path) const
{
    const auto whole = Resolve(path);
    return whole && IsFile(*whole);
}

bool FileSystem::IsTaken(std::string_view path) const
{
    const auto whole = Resolve(path);
    std::error_code ignored;
    // symlink_status looks at the link itself, so even a link that points nowhere counts as taken.
    return whole && std::filesystem::exists(std::filesystem::symlink_status(*whole, ignored));
}

Result<std::string> FileSystem::Read(std::string_view path) const
{
    const auto whole = Resolve(path);
    return whole ? ReadWholeFile(*whole) : whole;
}

Result<> FileSystem::Append(std::string_view path, std::string_view bytes)
{
    return WithOpenFile(Resolve(path), [bytes](std::FILE* file) {
        // fwrite returns 0 for a size of 0, which would look like a failure; the empty file has
        // been made by the opening.
        return bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    });
}

Result<> FileSystem::Flush(std::string_view path)
{
    return WithOpenFile(Resolve(path), [](std::FILE* file) { return fsync(fileno(file)) == 0; });
}

Result<> FileSystem::FlushFolder(std::string_view path)
{
    const Result<std::string> whole = path.empty() ? m_folder : Resolve(path);
    if (!whole)
        return Failure{whole.Error()};
    const int folder = open(whole->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool isFlushed = folder >= 0 && fsync(folder) == 0;
    const std::error_code error(isFlushed ? 0 : errno, std::generic_category());
    if (folder >= 0)
        close(folder);
    return Outcome(*whole, error);
}

Result<> FileSystem::Rename(std::string_view from, std::string_view to)
{
    const auto source = Resolve(from);
    const auto target = Resolve(to);
    if (!source || !target)
        return Failure{source ? target.Error() : source.Error()};
    std::error_code error;
    std::filesystem::rename(*source, *target, error);
    return Outcome(*target, error);
}

Result<> FileSystem::Remove(std::string_view path)
{
    const auto whole = Resolve(path);
    if (!whole)
        return Failure{whole.Error()};
    std::error_code error;
    std::filesystem::remove(*whole, error);
    return Outcome(*whole, error);
}

Result<> FileSystem::MakeFolder(std::string_view path)
{
    const Result<std::string> whole = path.empty() ? m_folder : Resolve(path);
    if (!whole)
        return Failure{whole.Error()};
    std::error_code error;
    std::filesystem::create_directories(*whole, error);
    return Outcome(*whole, error);
}
} // namespace Engine
