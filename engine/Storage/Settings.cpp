/*
 * Keeps two JSON texts, the built-in one and a merged one that starts as its copy, so that Section
 * can fall back on the first.
 */
#include "engine/Storage/Settings.h"

#include "engine/Storage/Resources.h"

#include <fmt/core.h>

namespace Engine
{
Settings::Settings() : m_builtIn(Use<Resources>().ReadText("Settings").ValueOr("{}")), m_merged(m_builtIn) {}

Result<> Settings::Merge(std::string_view json)
{
    Result<std::string> merged = MergeJson(m_merged, json);
    if (!merged)
        return Failure{"The settings cannot be read: " + merged.Error()};
    // Replaced only after the merge has succeeded; a failed one leaves the earlier settings in
    // force.
    m_merged = *std::move(merged);
    return {};
}

Result<> Settings::MergeFile(const std::string& path)
{
    const Result<std::string> text = ReadWholeFile(path);
    return text ? Merge(*text) : Failure{text.Error()};
}

void Settings::Report(std::string_view name, const std::string& error)
{
    fmt::print(stderr, "The settings of {} are passed over: {}\n", name, error);
}
} // namespace Engine
