// Small whole numbers and texts, kept from launch to launch. A service.
// The changes of a moment are gathered for MIN_TIME_SAVE real seconds and then written by a thread of the store's
// own, in order, so that no frame waits for the disk: a change is on disk well within half a second, whatever covers
// or holds the game. Going to the background hands the changes on at once, and the end of the store waits for them.
#pragma once

#include "engine/Core/Services.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine
{
class FileSystem;

class Preferences final : public System
{
public:
    static constexpr const char* FILE_NAME = "preferences.json";
    // Real seconds. No more than the save of any other file waits: a change that marks a credit kept in another file
    // must follow a write of that file, not race its wait.
    static constexpr double MIN_TIME_SAVE = 0.1;

    // A file that is missing or cannot be read is an empty store.
    explicit Preferences(FileSystem& files);
    ~Preferences() override;

    // A key holds one value; asked for the other kind, it gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);

    // Hands the changes to the writer now rather than at the end of the moment, and returns without waiting for it.
    // A write that fails is logged, and tried again at the next occasion.
    void Save();

    // Blocks until all that has been handed to the writer is on disk or has failed: for a clock that must not run
    // ahead of the writes.
    void WaitUntilWritten();

    struct Values
    {
        std::map<std::string, int, std::less<>> Integers;
        std::map<std::string, std::string, std::less<>> Texts;

        bool operator==(const Values&) const = default;
    };

private:
    struct Writer;

    void EndStep() override;
    void OnApplicationPause(bool) override { Save(); }
    void Changed();

    Values m_values;
    std::optional<double> m_changedAt; // the real time of the oldest change not yet handed on
    std::unique_ptr<Writer> m_writer;
};
} // namespace Engine
