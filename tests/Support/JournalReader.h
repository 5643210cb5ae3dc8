// What a stand-in service has written to its journal so far.
#pragma once

#include "tests/Support/TemporaryFolder.h"

#include <string>
#include <vector>

class JournalReader
{
public:
    explicit JournalReader(const std::string& text);

    static JournalReader OfAnalytics(const TemporaryFolder& data)
    {
        return JournalReader(data.Read("analytics.jsonl"));
    }
    static JournalReader OfAttribution(const TemporaryFolder& data)
    {
        return JournalReader(data.Read("attribution.jsonl"));
    }

    // In order, all but those that begin with one of the prefixes.
    std::vector<std::string> Names(const std::vector<std::string>& ignoredPrefixes = {}) const;

    // The parameters of each event of that name, as JSON without its quotes' escapes: {id:'a',value:3}, or null
    // for an event that carries none at all.
    std::vector<std::string> Params(std::string_view name) const;

    int Count(std::string_view name) const { return static_cast<int>(Params(name).size()); }

private:
    std::vector<std::pair<std::string, std::string>> m_events;
};
