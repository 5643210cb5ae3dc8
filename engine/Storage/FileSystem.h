// The persistent data folder. A service that may be used from any thread.
// A path is relative to the folder or begins with Folder(); one that would leave it fails.
#pragma once

#include "engine/Core/Result.h"
#include "engine/Core/Services.h"

#include <atomic>
#include <string_view>

namespace Engine
{
class FileSystem
{
public:
    explicit FileSystem(const std::string& folder);
    virtual ~FileSystem() = default;

    const std::string& Folder() const { return m_folder; }

    // Whatever fails, or whenever the process dies, the file is wholly old or wholly new, and once this has succeeded
    // not even a power cut brings the old one back. Makes the folders on the way.
    Result<> Write(std::string_view path, std::string_view bytes);

    bool Exists(std::string_view path) const;  // a regular file
    bool IsTaken(std::string_view path) const; // by anything: a file, a folder, a link

    // The steps that all else is made of; a test overrides one to make it fail.
    virtual Result<std::string> Read(std::string_view path) const;
    virtual Result<> Append(std::string_view path, std::string_view bytes); // makes the file if need be
    virtual Result<> Flush(std::string_view path);
    // Makes lasting what the folder names, such as a file renamed into it; "" is the data folder itself.
    virtual Result<> FlushFolder(std::string_view path);
    virtual Result<> Rename(std::string_view from, std::string_view to);
    virtual Result<> Remove(std::string_view path);     // succeeds when there is no such file
    virtual Result<> MakeFolder(std::string_view path); // "" is the data folder itself

private:
    std::string_view Relative(std::string_view path) const;
    Result<std::string> Resolve(std::string_view path) const;

    std::string m_folder;
    std::atomic<unsigned> m_writeCount = 0;
};
} // namespace Engine
