// The resource "Settings" with the player's settings file laid over it, one section for each reader. A service.
#pragma once

#include "engine/Core/Services.h"
#include "engine/Storage/Json.h"

namespace Engine
{
class Settings
{
public:
    Settings();

    Result<> Merge(std::string_view json);
    Result<> MergeFile(const std::string& path);

    // A section that is mistyped is reported on standard error and read as it was built in.
    template <class T>
    T Section(std::string_view name) const
    {
        if (T section{}; ReadSection(m_merged, name, FieldOf(section)))
            return section;
        T section{};
        ReadSection(m_builtIn, name, FieldOf(section));
        return section;
    }

    // The same for a section that `read` takes from its JSON into a Result of its own.
    template <class Read>
    auto Section(std::string_view name, Read read) const -> decltype(read(std::string_view()))
    {
        if (auto section = read(JsonMember(m_merged, name)); section)
            return section;
        else
            Report(name, section.Error());
        return read(JsonMember(m_builtIn, name));
    }

private:
    static bool ReadSection(std::string_view settings, std::string_view name, const Field& section);
    static void Report(std::string_view name, const std::string& error);

    std::string m_builtIn;
    std::string m_merged;
};
} // namespace Engine
