// Encrypted files of texts by key, in the data folder. A service.
// A file is replaced whole or not at all, and one in which any byte has changed does not load.
#pragma once

#include "engine/Core/Result.h"
#include "engine/Core/Services.h"

#include <array>
#include <map>

namespace Engine
{
class FileSystem;

class SaveStore
{
public:
    SaveStore(FileSystem& files, std::string_view password);

    bool FileExists(std::string_view file) const;
    Result<std::string> Load(std::string_view file, std::string_view key) const;

    // Keeps the file's other keys, if it can still be read.
    Result<> Save(std::string_view file, std::string_view key, std::string_view text);

private:
    using Entries = std::map<std::string, std::string>;

    Result<Entries> ReadEntries(std::string_view file) const;

    FileSystem& m_files;
    std::array<unsigned char, 32> m_cipherKey{};
};
} // namespace Engine
