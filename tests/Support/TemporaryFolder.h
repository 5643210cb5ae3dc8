// A fresh folder that is removed with everything in it.
#pragma once

#include <string>

class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return m_path; }
    std::string operator/(std::string_view name) const { return m_path + "/" + std::string(name); }

    // Makes the folders on the way, and returns the whole path.
    std::string Write(std::string_view name, std::string_view bytes) const;

    // Empty when there is no such file.
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;

private:
    std::string m_path;
};
