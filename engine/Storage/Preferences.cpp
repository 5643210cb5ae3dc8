#include "engine/Storage/Preferences.h"

#include "engine/Core/Log.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Json.h"

namespace Engine
{
BOOST_DESCRIBE_STRUCT(Preferences::Values, (), (Integers, Texts))

Preferences::Preferences(FileSystem& files)
    : m_files(files), m_values(FromJson<Values>(files.Read(FILE_NAME).ValueOr("")).ValueOr({})), m_saved(m_values)
{
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    const auto found = m_values.Integers.find(key);
    return found != m_values.Integers.end() ? found->second : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const auto found = m_values.Texts.find(key);
    return found != m_values.Texts.end() ? found->second : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    DeleteKey(key);
    m_values.Integers.emplace(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    DeleteKey(key);
    m_values.Texts.emplace(key, value);
}

void Preferences::DeleteKey(std::string_view key)
{
    m_values.Integers.erase(std::string(key));
    m_values.Texts.erase(std::string(key));
}

void Preferences::Save()
{
    if (m_values == m_saved)
        return;
    if (const Result<> written = m_files.Write(FILE_NAME, ToJson(m_values)))
        m_saved = m_values;
    else
        Log::Error("The preferences were not saved: " + written.Error());
}
} // namespace Engine
