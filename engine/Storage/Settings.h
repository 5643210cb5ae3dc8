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

    // A section that `read` refuses, taking its JSON into a Result of its own, is reported on standard error and read
    // as it was built in.
    template <class Read>
    auto Section(std::string_view name, Read read) const -> decltype(read(std::string_view()))
    {
        if (auto section = read(JsonMember(m_merged, name)); section)
            return section;
        else
            Report(name, section.Error());
        return read(JsonMember(m_builtIn, name));
    }

    // The same for a record read by its fields.
    template <class T>
    T Section(std::string_view name) const
    {
        return Section(name,
                       [](std::string_view json) -> Result<T> {
                           T section{};
                           if (const Result<> read = ReadJson(json, FieldOf(section)); !read)
                               return Failure{read.Error()};
                           return section;
                       })
            .ValueOr(T{});
    }

private:
    static void Report(std::string_view name, const std::string& error);

    std::string m_builtIn;
    std::string m_merged;
};
} // namespace Engine
