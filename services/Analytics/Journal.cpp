#include "services/Analytics/Journal.h"

#include "engine/Core/Log.h"
#include "engine/Core/Utf8.h"
#include "engine/Storage/FileSystem.h"

#include <nlohmann/json.hpp>

namespace Services
{
using namespace Engine;

namespace
{
using Json = nlohmann::ordered_json;

// A text may have come from outside, and need not be UTF-8. Each byte that starts no well-formed sequence is written
// as a U+FFFD of its own, so that the line holds as many characters as the game counted.
std::string WellFormed(std::string_view text)
{
    std::string written;
    for (std::size_t at = 0; at < text.size();)
    {
        const Utf8::Character character = Utf8::ReadAt(text, at);
        const bool isStray = character.Size == 1 && character.CodePoint == Utf8::REPLACEMENT;
        written += isStray ? "\uFFFD" : text.substr(at, character.Size);
        at += character.Size;
    }
    return written;
}

std::string ToLine(std::string_view name, const Json& params)
{
    // Replacing what is still ill-formed only guards the line, as the texts are well formed by now.
    return Json{{"name", WellFormed(name)}, {"params", params}}.dump(-1, ' ', false, Json::error_handler_t::replace) +
           '\n';
}
} // namespace

void Journal::Append(std::string_view name, const EventParameters& parameters)
{
    Json params = Json::object();
    for (const EventParameter& parameter : parameters)
    {
        Json& value = params[WellFormed(parameter.Name)];
        if (const auto* text = std::get_if<std::string>(&parameter.Value))
            value = WellFormed(*text);
        else
            std::visit([&](const auto& number) { value = number; }, parameter.Value);
    }
    AppendLine(ToLine(name, params));
}

void Journal::Append(std::string_view name)
{
    AppendLine(ToLine(name, nullptr));
}

void Journal::AppendLine(const std::string& line)
{
    auto& files = Use<FileSystem>();
    if (!m_size)
        m_size = files.Read(m_fileName).ValueOr("").size();

    if (*m_size > 0 && *m_size + line.size() > m_limitBytes)
    {
        const Result<> rotated = files.Rename(m_fileName, m_fileName + ".1");
        if (!rotated && files.Exists(m_fileName))
            return Log::Warning(rotated.Error());
        m_size = 0;
    }

    if (const Result<> appended = files.Append(m_fileName, line))
        *m_size += line.size();
    else
        Log::Warning(appended.Error());
}
} // namespace Services
