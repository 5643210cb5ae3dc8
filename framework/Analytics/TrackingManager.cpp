/*
 * Gathers the game's analytics events and passes them to Firebase, and for levels, currencies and
 * the user journey to the measurement partners as well. The overloads of LogEvent all end in the
 * one that takes EventParameters, which sends at once if the service is ready and otherwise queues
 * the event. OnLogFirebaseQueueEvent empties that queue when FirebaseManager reports success.
 * Running counts and checkpoints already reached are kept in Preferences, so they carry over from
 * one launch to the next.
 */
#include "framework/Analytics/TrackingManager.h"

#include "engine/Core/Device.h"
#include "engine/Core/Math.h"
#include "engine/Storage/Preferences.h"
#include "framework/Analytics/FirebaseManager.h"
#include "framework/Analytics/ZK_MMPManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Observer/EventDispatcher.h"

#include <fmt/core.h>

namespace Zendrik
{
using Analytics::ZK_MMPManager;
using Services::EventParameters;
using Event = TrackingEventName;
using Parameter = TrackingEventParameterName;

namespace
{
// Completing a level above this one logs no checkpoint.
constexpr int LAST_CHECKPOINT = 20;

// Pairs are formed by PairUp, so a last name without a value disappears here.
EventParameters ToParameters(TextPairs texts)
{
    EventParameters parameters;
    for (const auto& [name, value] : PairUp(texts))
        parameters.emplace_back(name, value);
    return parameters;
}
} // namespace

// The queue is emptied only through this listener, so the component has to be enabled when the
// service becomes ready.
void TrackingManager::OnEnable()
{
    RegisterListener(*this, ZKEventID::FirebaseInitSuccess, &TrackingManager::OnLogFirebaseQueueEvent);
}

void TrackingManager::OnDisable()
{
    RemoveListener(*this, ZKEventID::FirebaseInitSuccess, &TrackingManager::OnLogFirebaseQueueEvent);
}

void TrackingManager::OnLogFirebaseQueueEvent()
{
    // The queue is taken out of the member before the first send, so an event queued meanwhile
    // goes into a fresh queue and cannot disturb the loop.
    for (const DeferredSend& send : std::exchange(m_queueActionFirebase, {}))
        Use<Services::Analytics>().LogEvent(send.Name, send.Parameters);
}

void TrackingManager::LogEvent(std::string_view eventName, EventParameters parameters)
{
    if (FirebaseManager::IsInitSuccess)
        Use<Services::Analytics>().LogEvent(eventName, parameters);
    else
        WaitLogEventFirebase({std::string(eventName), std::move(parameters)});
}

void TrackingManager::LogEvent(std::string_view eventName)
{
    LogEvent(eventName, EventParameters());
}

void TrackingManager::LogEvent(std::string_view eventName, std::string_view parameterValue)
{
    LogEvent(eventName, Parameter::ID, parameterValue);
}

void TrackingManager::LogEvent(std::string_view eventName, std::string_view parameterName,
                               std::string_view parameterValue)
{
    LogEvent(eventName, EventParameters{{parameterName, parameterValue}});
}

void TrackingManager::LogEvent(std::string_view eventName, std::string_view parameterName, double parameterValue)
{
    LogEvent(eventName, EventParameters{{parameterName, parameterValue}});
}

void TrackingManager::LogEvent(std::string_view eventName, TextPairs parametersString)
{
    LogEvent(eventName, ToParameters(parametersString));
}

void TrackingManager::LogEventAccumulated(std::string_view eventName, TextPairs eventParams)
{
    // An odd number of texts means a name without its value: nothing is logged and the count stays
    // as it was. A list of three texts is refused as a whole, whereas LogEvent would send its
    // first pair.
    if (eventParams.size() % 2 == 0)
        LogCounted(eventName, eventName, ToParameters(eventParams));
}

// The event's name and the key of its count are separate arguments, so events could share a count
// or one event could keep several.
void TrackingManager::LogCounted(std::string_view eventName, std::string_view counter, EventParameters parameters)
{
    // The connection is read now and not when the event is sent, so an event queued offline still
    // says so when it goes out later.
    parameters.emplace_back(Parameter::CONNECTION, GetConnectStatus());
    parameters.emplace_back(Parameter::ACCUMULATED_COUNT, GetEventAccumulatedCount(counter));
    LogEvent(eventName, std::move(parameters));
}

// Returns the count before this event and stores the next one: with 4 stored, it returns 4 and
// leaves 5. Calling it is what counts the event, so it must run just once for each.
int TrackingManager::GetEventAccumulatedCount(std::string_view eventName)
{
    const int count = Use<Preferences>().GetInt(eventName);
    // A plain addition would overflow at the largest int, which is undefined for signed numbers.
    Use<Preferences>().SetInt(eventName, AddClamped(count, 1));
    return count;
}

void TrackingManager::LogAdImpression(std::string_view adPlatform, std::string_view adSource,
                                      std::string_view adUnitName, std::string_view adFormat, double revenue,
                                      std::string_view revenueCurrency)
{
    const EventParameters parameters{{Parameter::AD_PLATFORM, adPlatform},  {Parameter::AD_SOURCE, adSource},
                                     {Parameter::AD_UNIT_NAME, adUnitName}, {Parameter::AD_FORMAT, adFormat},
                                     {Parameter::VALUE, revenue},           {Parameter::CURRENCY, revenueCurrency}};
    LogEvent(Event::ZK_AD_IMPRESSION, parameters);
    // An AdMob impression is logged under the first name only, one from any other platform under
    // both names with the same parameters.
    if (adPlatform != AD_PLATFORM_ADMOB)
        LogEvent(Event::AD_IMPRESSION, parameters);
}

void TrackingManager::LogAdsRewarded(std::string_view placement)
{
    // The placement becomes part of the event's name, so each placement is an event of its own.
    LogEvent(fmt::format("{}{}", Event::VIEW_ADS_TO, placement));
}

void TrackingManager::LogLTVCheckPoint(int day, double checkpoint)
{
    // The amount is written in hundredths with at least three digits: 0.05 gives 005, 1.5 gives
    // 150 and 12.5 gives 1250. Rounding matters, since 0.29 * 100 is slightly below 29 and would
    // be cut to 28.
    const std::string cents = fmt::format("{:03}", RoundToInt(checkpoint * 100));
    const std::string eventName = fmt::format("LTV_D{0}_{1}", day, cents);
    LogEvent(eventName);
    // The callback is optional, and it receives the finished name, such as LTV_D3_005 for day 3
    // and 0.05.
    if (OnLogLTVCheckpoint)
        OnLogLTVCheckpoint(eventName);
}

void TrackingManager::LogVirtualCurrencyEarn(std::string_view currencyName, std::int64_t value, std::string_view source,
                                             int level)
{
    LogEvent(Event::EARN_VIRTUAL_CURRENCY, EventParameters{{Parameter::VIRTUAL_CURRENCY_NAME, currencyName},
                                                           {Parameter::VALUE, value},
                                                           {Parameter::SOURCE, source},
                                                           {Parameter::LEVEL, level}});
    ZK_MMPManager::Instance().LogCurrencyEarn(currencyName, static_cast<int>(value), source, level);
}

void TrackingManager::LogVirtualCurrencySpend(std::string_view currencyName, std::int64_t value,
                                              std::string_view itemName, int level)
{
    LogEvent(Event::SPEND_VIRTUAL_CURRENCY, EventParameters{{Parameter::VIRTUAL_CURRENCY_NAME, currencyName},
                                                            {Parameter::VALUE, value},
                                                            {Parameter::ITEM_NAME, itemName},
                                                            {Parameter::LEVEL, level}});
    // The partners receive the item's name in the place where an earning has its source.
    ZK_MMPManager::Instance().LogCurrencySpend(currencyName, static_cast<int>(value), itemName, level);
}

void TrackingManager::LogEventUserJourney(std::string_view eventName, int level)
{
    LogEvent(eventName);
    // A level of zero or less means the caller has none, and the profile's level is used: with 0
    // given and a profile at 7, the partners get 7. The Firebase event carries no level.
    ZK_MMPManager::Instance().LogEventUserJourney(eventName, level > 0 ? level : ProfileManager::Instance().Level());
}

// Remembers the level and its type before logging. Neither failing nor completing the level resets
// them, so LevelNameTracking keeps naming the last level started.
void TrackingManager::LogLevelStart(int levelName, std::string_view levelType)
{
    LevelType = levelType;
    m_currentLevelTracking = levelName;
    LogLevel(Event::LEVEL_START, levelName, levelType);
    ZK_MMPManager::Instance().LogEventLevelStart(levelName, levelType);
}

void TrackingManager::LogLevelFail(int levelName, std::string_view levelType)
{
    LogLevel(Event::LEVEL_FAIL, levelName, levelType);
    ZK_MMPManager::Instance().LogEventLevelFail(levelName, levelType);
}

void TrackingManager::LogLevelCompleted(int levelName, std::string_view levelType)
{
    LogLevel(Event::LEVEL_COMPLETED, levelName, levelType);
    ZK_MMPManager::Instance().LogEventLevelCompleted(levelName, levelType);
    LogCheckpoint(levelName);
}

void TrackingManager::LogLevel(std::string_view eventName, int levelName, std::string_view levelType)
{
    // The list refers to a temporary string, which lasts until this statement ends; the parameters
    // are built within it.
    LogEvent(eventName, {Parameter::LEVEL, std::to_string(levelName), Parameter::LEVEL_TYPE, levelType});
}

// Logs each checkpoint once for as long as the preferences are kept, so replaying a level adds
// nothing. The same text is the event's name and the key of its mark, with the index padded to two
// digits: 3 ends in _03.
void TrackingManager::LogCheckpoint(int index)
{
    const std::string key = fmt::format("{}_{:02}", Event::CHECKPOINT, index);
    if (index > LAST_CHECKPOINT || Use<Preferences>().GetInt(key) != 0)
        return;
    Use<Preferences>().SetInt(key, 1);
    LogEvent(key);
}

void TrackingManager::SetUserProperty(TextPairs parametersString)
{
    // The texts are copied within this call, so the caller's list need not outlive it even when
    // the service is not ready yet.
    FirebaseManager::Instance().AwaitSetUserProperty(parametersString);
}

void TrackingManager::SetCurrentScreen(std::string_view screenName)
{
    FirebaseManager::Instance().SetCurrentScreen(screenName);
}

// Before any level has been started the stored number is not positive, and the profile's level
// stands in for it.
std::string TrackingManager::LevelNameTracking() const
{
    return std::to_string(m_currentLevelTracking > 0 ? m_currentLevelTracking : ProfileManager::Instance().Level());
}

std::string_view TrackingManager::GetConnectStatus() const
{
    using Value = TrackingEventParameterValue;
    return Use<Device>().IsInternetReachable ? Value::ONLINE : Value::OFFLINE;
}
} // namespace Zendrik
