/*
 * Writes a text to the save store under one fixed key, trying twice; only the second failure is
 * logged and reported as false.
 */
#include "framework/GameConfig/SaveSettings.h"

#include "framework/Log/ZKLog.h"

namespace Zendrik
{
bool SaveSettings::Save(std::string_view file, std::string_view json) const
{
    if (Use<SaveStore>().Save(file, KEY, json))
        return true;
    const Result<> retried = Use<SaveStore>().Save(file, KEY, json);
    if (!retried)
        ZKLog::LogErrorFormat("Could not save {0}: {1}", file, retried.Error());
    return static_cast<bool>(retried);
}
} // namespace Zendrik
