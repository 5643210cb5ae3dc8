// Small whole numbers and texts, kept from launch to launch. A service.
// Changes are written by Save, when the application is paused, and when it quits.
#pragma once

#include "engine/Core/Services.h"

#include <map>
#include <string>

namespace Engine
{
class FileSystem;

class Preferences final : public System
{
public:
    static constexpr const char* FILE_NAME = "preferences.json";

    // A file that is missing or cannot be read is an empty store.
    explicit Preferences(FileSystem& files);
    ~Preferences() override { Save(); }

    // A key holds one value; asked for the other kind, it gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);

    // A write that fails is logged, and tried again at the next occasion.
    void Save();

    struct Values
    {
        std::map<std::string, int, std::less<>> Integers;
        std::map<std::string, std::string, std::less<>> Texts;

        bool operator==(const Values&) const = default;
    };

private:
    void OnApplicationPause(bool) override { Save(); }

    FileSystem& m_files;
    Values m_values;
    Values m_saved;
};
} // namespace Engine
