// How the game uses the encrypted save store: every file holds one JSON text, under the same key.
#pragma once

#include "engine/Storage/Json.h"
#include "engine/Storage/SaveStore.h"
#include "framework/Namespace.h"

namespace Zendrik
{
class SaveSettings
{
public:
    static constexpr auto KEY = "MyData";

    bool Exists(std::string_view file) const { return Use<SaveStore>().FileExists(file); }
    Result<std::string> Load(std::string_view file) const { return Use<SaveStore>().Load(file, KEY); }

    template <class Record>
    Result<Record> LoadRecord(std::string_view file) const
    {
        const Result<std::string> text = Load(file);
        return text ? FromJson<Record>(*text) : Failure{text.Error()};
    }

    // Tries twice, and logs a failure. The file that was there stays until the new one is whole.
    bool Save(std::string_view file, std::string_view json) const;
};
} // namespace Zendrik
