/*
 * Brings up the analytics service and then the remote configuration, each step started by the
 * callback of the one before. Initialize checks the network and the service's dependencies,
 * OnServicesReady opens the way for events, and a successful fetch is copied field by field into
 * the game's record. The class-wide IsInitSuccess is what other code reads to decide between
 * sending and queueing. User properties wait for the same flag in a task of their own.
 */
#include "framework/Analytics/FirebaseManager.h"

#include "engine/Core/Device.h"
#include "framework/Manager/GameManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "services/Analytics/Analytics.h"
#include "services/RemoteConfig/RemoteConfig.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cmath>
#include <limits>

namespace Zendrik
{
namespace
{
constexpr int USER_PROPERTY_WAITS = 10; // of a second each

// Single precision holds it, though perhaps rounded to nothing: beyond its range it would be infinite.
std::optional<float> SinglePrecision(std::optional<double> value)
{
    // A value of 1e39 is above the float maximum of about 3.4e38, so it counts as unreadable and
    // the field keeps its old value.
    if (!value || std::abs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*value);
}

// A value that cannot be read as the field's type, or is too large for it, leaves the field as it is. A whole number
// keeps its low 32 bits.
template <class Field>
void Copy(const Services::RemoteValue& value, Field& field)
{
    // The type of the field picks the conversion at compile time. A type that matches none of the
    // branches still compiles and is silently not copied, so a new kind of field needs a branch
    // here. For an int, 4294967301 is stored as 5.
    if constexpr (std::is_same_v<Field, bool>)
        field = value.BooleanValue().value_or(field);
    else if constexpr (std::is_same_v<Field, int>)
        field = static_cast<int>(value.LongValue().value_or(field));
    else if constexpr (std::is_same_v<Field, float>)
        field = SinglePrecision(value.DoubleValue()).value_or(field);
    else if constexpr (std::is_assignable_v<Field&, std::string>)
        field = value.StringValue();
}
} // namespace

void FirebaseManager::Initialize()
{
    // The flag is set before the network check, so a first call made offline uses up the one start
    // as well.
    if (std::exchange(m_isInit, true))
        return;
    if (!IsNetworkAvaiable())
    {
        PostEvent(*this, ZKEventID::FirebaseLoadRemoteCompleted);
        IsLoadRemoteCompleted = true;
        return;
    }
    Use<Services::Analytics>().CheckDependencies(Guarded(*this, [this](Services::Availability availability) {
        if (availability == Services::Availability::Available)
            OnServicesReady();
        else
            PostEvent(*this, ZKEventID::FirebaseLoadRemoteCompleted);
    }));
}

bool FirebaseManager::IsNetworkAvaiable() const
{
    return Use<Device>().IsInternetReachable;
}

// The flag is raised before the event is posted. A listener that logs during the event then sends
// directly, instead of adding to a queue that has already been emptied.
void FirebaseManager::OnServicesReady()
{
    Use<Services::Analytics>().EnableCollection();
    InitializeRemoteConfig();
    IsInitSuccess = true;
    PostEvent(*this, ZKEventID::FirebaseInitSuccess);
}

void FirebaseManager::InitializeRemoteConfig()
{
    Use<Services::RemoteConfig>().FetchAndActivate(Guarded(*this, [this](const Result<>& fetched) {
        if (fetched)
            HandleRemoteConfigData();
    }));
}

// Starts from the record now in force, so a field without a usable remote value keeps its current
// one.
void FirebaseManager::HandleRemoteConfigData()
{
    using Keys = boost::describe::describe_members<RemoteConfigDataModel, boost::describe::mod_public>;
    RemoteConfigDataModel record = GameManager::Instance().RemoteConfigData();
    // The name of each public member is also its remote key, so renaming a field changes which
    // value is fetched for it.
    boost::mp11::mp_for_each<Keys>(
        [&](auto key) { Copy(Use<Services::RemoteConfig>().GetValue(key.name), record.*key.pointer); });

    IsLoadRemoteCompleted = true;
    // The new record is installed before the event goes out, so listeners already read the fetched
    // values.
    GameManager::Instance().UpdateNewRemoteconfig(record, true);
    PostEvent(*this, ZKEventID::FirebaseLoadRemoteCompleted);
}

void FirebaseManager::AwaitSetUserProperty(TextPairs parametersString)
{
    // The list only borrows its texts from the caller's statement, so it has to be copied before
    // the task first waits.
    StartTask(SetUserPropertyWhenReady(PairUp(parametersString)));
}

Task FirebaseManager::SetUserPropertyWhenReady(Services::TextValues properties)
{
    // The flag is tested before each wait: a ready service costs no delay, and the test after the
    // loop tells success from giving up.
    for (int waits = 0; !IsInitSuccess && waits < USER_PROPERTY_WAITS; ++waits)
        co_await Seconds(1);
    if (IsInitSuccess)
        SetUserProperty(properties);
}

// Sends at once without looking at IsInitSuccess; callers that may be early go through
// AwaitSetUserProperty.
void FirebaseManager::SetUserProperty(const Services::TextValues& properties)
{
    for (const auto& [name, value] : properties)
        Use<Services::Analytics>().SetUserProperty(name, value);
}
} // namespace Zendrik
