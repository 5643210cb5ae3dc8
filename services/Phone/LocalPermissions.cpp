/*
 * Answers permission requests from a list of refused names in the settings, one queued main-thread
 * task for each name.
 */
#include "services/Phone/LocalPermissions.h"

#include "engine/Storage/Settings.h"
#include "engine/Tasks/MainThreadQueue.h"

#include <algorithm>

namespace Services
{
using namespace Engine;

namespace
{
struct PermissionSettings
{
    std::vector<std::string> Refused;
};
BOOST_DESCRIBE_STRUCT(PermissionSettings, (), (Refused))
} // namespace

void LocalPermissions::RequestPermissionAsync(const std::vector<std::string>& names,
                                              std::shared_ptr<PermissionResult> result)
{
    // The task shares ownership of `result`, which therefore lives until its last name is
    // answered.
    for (const std::string& name : names)
        Use<MainThreadQueue>().Enqueue([this, name, result] { Answer(name, result.get()); });
}

void LocalPermissions::Answer(const std::string& name, PermissionResult* result)
{
    const auto settings = Use<Settings>().Section<PermissionSettings>("Permissions");
    const bool isRefused = std::ranges::count(settings.Refused, name) > 0;
    // insert tells whether the name is new to its set: a first refusal reports canRequest as true,
    // a second one as false. This is recorded even when `result` is null.
    const bool isFirstTime = (isRefused ? m_refusedBefore : m_granted).insert(name).second;
    if (result)
        isRefused ? result->OnPermissionDenied(name, isFirstTime) : result->OnPermissionGranted(name, true);
}
} // namespace Services
