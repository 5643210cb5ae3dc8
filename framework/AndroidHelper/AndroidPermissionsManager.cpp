/*
 * Turns enumerators into Android's permission names and hands checks and requests to the
 * permission service. The service and the activity are looked up at first use and kept for the
 * whole class.
 */
#include "framework/AndroidHelper/AndroidPermissionsManager.h"

#include "engine/Core/Device.h"

#include <boost/describe/enum_to_string.hpp>

namespace Zendrik
{
using Services::Permissions;

AndroidPermissionCallback::AndroidPermissionCallback(Listener granted, Listener denied)
{
    // An empty listener is left out, because calling an empty std::function throws.
    if (granted)
        OnPermissionGrantedAction.Add(*this, std::move(granted));
    if (denied)
        OnPermissionDeniedAction.Add(*this, std::move(denied));
}

Services::Activity& AndroidPermissionsManager::GetActivity()
{
    if (!m_Activity)
        m_Activity = &GetPermissionsService().CurrentActivity();
    return *m_Activity;
}

Permissions& AndroidPermissionsManager::GetPermissionsService()
{
    if (!m_PermissionService)
        m_PermissionService = &Use<Permissions>();
    return *m_PermissionService;
}

std::string AndroidPermissionsManager::GetPermissionStr(AndroidPermission permission)
{
    // The enumerator's own spelling becomes the end of the name: CAMERA gives
    // "android.permission.CAMERA". A value that matches no enumerator leaves the bare prefix.
    return std::string("android.permission.") + boost::describe::enum_to_string(permission, "");
}

bool AndroidPermissionsManager::IsPermissionGranted(AndroidPermission permissionName)
{
    return GetPermissionsService().IsPermissionGranted(GetPermissionStr(permissionName));
}

void AndroidPermissionsManager::RequestPermission(AndroidPermission permissionName, Callback callback)
{
    // A single permission travels as a list of one, so both overloads reach the service by the
    // same path.
    RequestPermission(std::vector{GetPermissionStr(permissionName)}, std::move(callback));
}

void AndroidPermissionsManager::RequestPermission(const std::vector<std::string>& permissionNames, Callback callback)
{
    GetPermissionsService().RequestPermissionAsync(permissionNames, std::move(callback));
}

void AndroidPermissionsManager::OpenAppSettingPermission()
{
    // The "package:" address tells the system whose details page to open; without it the page has
    // no app to show.
    GetActivity().StartActivity({.Action = "android.settings.APPLICATION_DETAILS_SETTINGS",
                                 .Category = "android.intent.category.DEFAULT",
                                 .Data = "package:" + Use<Device>().ApplicationIdentifier,
                                 .IsNewTask = true});
}
} // namespace Zendrik
