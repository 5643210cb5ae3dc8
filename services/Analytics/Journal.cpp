#include "services/Analytics/Journal.h"

#include "engine/Core/Log.h"
#include "engine/Storage/FileSystem.h"

#include <nlohmann/json.hpp>

namespace Services
{
using namespace Engine;

namespace
{
using Json = nlohmann::ordered_json;

std::string ToLine(std::string_view name, const Json& params)
{
    // A text may have come from outside, and need not be UTF-8.
    return Json{{"name", name}, {"params", params}}.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}
} // namespace

void Journal::Append(std::string_view name, const EventParameters& parameters)
{
    Json params = Json::object();
    for (const EventParameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.Name] = value; }, parameter.Value);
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
