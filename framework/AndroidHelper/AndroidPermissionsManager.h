// Asks the phone for run-time permissions.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/Core/ClassWide.h"
#include "framework/Namespace.h"
#include "services/Phone/Permissions.h"

#include <boost/describe/enum.hpp>

namespace Zendrik
{
// Names the permissions that can be asked for, relays the phone's answers to listeners, and
// declares the class-wide calls that check and request. An enumerator's spelling is turned into
// the system's permission name, so renaming one changes what is asked of the phone. A request
// carries a shared callback, whose two signals pass on the answer.
BOOST_DEFINE_ENUM_CLASS(AndroidPermission, ACCESS_COARSE_LOCATION, ACCESS_FINE_LOCATION, ADD_VOICEMAIL, BODY_SENSORS,
                        CALL_PHONE, CAMERA, GET_ACCOUNTS, PROCESS_OUTGOING_CALLS, READ_CALENDAR, READ_CALL_LOG,
                        READ_CONTACTS, READ_EXTERNAL_STORAGE, READ_PHONE_STATE, READ_SMS, RECEIVE_MMS, RECEIVE_SMS,
                        RECEIVE_WAP_PUSH, RECORD_AUDIO, SEND_SMS, USE_SIP, WRITE_CALENDAR, WRITE_CALL_LOG,
                        WRITE_CONTACTS, WRITE_EXTERNAL_STORAGE)

class AndroidPermissionCallback final : public Services::PermissionResult, public Tracked
{
public:
    using Listener = std::function<void(const std::string& permissionName, bool canRequest)>;

    // Either may be empty.
    AndroidPermissionCallback(Listener granted, Listener denied);

    void OnPermissionGranted(const std::string& name, bool canRequest) override
    {
        OnPermissionGrantedAction(name, canRequest);
    }
    void OnPermissionDenied(const std::string& name, bool canRequest) override
    {
        OnPermissionDeniedAction(name, canRequest);
    }

    // Both signals are public, so further listeners can join after construction. With none on a
    // signal, that answer goes unheard.
    Signal<const std::string&, bool> OnPermissionGrantedAction;
    Signal<const std::string&, bool> OnPermissionDeniedAction;
};

class AndroidPermissionsManager
{
public:
    using Callback = std::shared_ptr<AndroidPermissionCallback>;

    static std::string GetPermissionStr(AndroidPermission permission);
    static bool IsPermissionGranted(AndroidPermission permissionName);
    static void RequestPermission(AndroidPermission permissionName, Callback callback);
    // One callback serves the whole list, so its listeners must tell the permissions apart by the
    // name they are given.
    static void RequestPermission(const std::vector<std::string>& permissionNames, Callback callback);

    // The game's own page of the system's settings.
    static void OpenAppSettingPermission();

private:
    static Services::Activity& GetActivity();
    static Services::Permissions& GetPermissionsService();

    // Both pointers are null until first needed and are then kept without owning what they point
    // to. Reach them through the two getters, which fill them.
    static inline auto& m_Activity = ClassWide<Services::Activity*>(nullptr);
    static inline auto& m_PermissionService = ClassWide<Services::Permissions*>(nullptr);
};
} // namespace Zendrik
