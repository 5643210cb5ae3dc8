/*
 * Turns a journal with one JSON object per line into pairs of event name and flattened parameters,
 * which the queries then filter in the order written. All parsing happens in the constructor, so a
 * line that is not JSON, or lacks a name or params, throws there.
 */
#include "tests/Support/JournalReader.h"

#include <nlohmann/json.hpp>

#include <sstream>

JournalReader::JournalReader(const std::string& text)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        // The ordered kind keeps parameters as they were written; plain nlohmann::json would sort
        // them by name.
        const auto event = nlohmann::ordered_json::parse(line);
        if (event.at("params").is_null())
        {
            // Kept apart from an event with an empty object, which becomes {}.
            m_events.emplace_back(event.at("name"), "null");
            continue;
        }
        std::string params;
        for (const auto& [name, value] : event.at("params").items())
            params += (params.empty() ? "" : ",") + name + ":" +
                      (value.is_string() ? "'" + value.get<std::string>() + "'" : value.dump());
        m_events.emplace_back(event.at("name"), "{" + params + "}");
    }
}

std::vector<std::string> JournalReader::Names(const std::vector<std::string>& ignoredPrefixes) const
{
    std::vector<std::string> names;
    for (const auto& event : m_events)
        if (std::ranges::none_of(ignoredPrefixes, [&](const auto& prefix) { return event.first.starts_with(prefix); }))
            names.push_back(event.first);
    return names;
}

std::vector<std::string> JournalReader::Params(std::string_view name) const
{
    std::vector<std::string> found;
    for (const auto& [eventName, params] : m_events)
        if (eventName == name)
            found.push_back(params);
    return found;
}
