// A file of JSON lines, {"name": ..., "params": {...}}, in the data folder; "params" is null for an event that has
// none. When it is full it becomes NAME.1, in place of the one before. A line that cannot be written is lost, and the
// game goes on.
#pragma once

#include "services/Analytics/Analytics.h"

#include <optional>

namespace Services
{
class Journal
{
public:
    Journal(std::string fileName, std::size_t limitBytes) : m_fileName(std::move(fileName)), m_limitBytes(limitBytes) {}

    void Append(std::string_view name, const EventParameters& parameters);
    void Append(std::string_view name); // an event without parameters

private:
    void AppendLine(const std::string& line);

    std::string m_fileName;
    std::size_t m_limitBytes;
    std::optional<std::size_t> m_size; // measured before the first line
};
} // namespace Services
