/*
 * Creates a uniquely named folder in the system's temporary directory, and reads and writes files
 * by names relative to it.
 */
#include "tests/Support/TemporaryFolder.h"

#include "engine/Core/Assert.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "tunefurs-XXXXXX")
{
    // Replaces the six X's in place, so `m_path` holds the real name from here on.
    ENGINE_ASSERT(mkdtemp(m_path.data()));
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TemporaryFolder::Write(std::string_view name, std::string_view bytes) const
{
    const std::filesystem::path path = *this / name;
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string TemporaryFolder::Read(std::string_view name) const
{
    std::ifstream file(*this / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool TemporaryFolder::Has(std::string_view name) const
{
    return std::filesystem::exists(*this / name);
}
