/*
 * Turns the game's reports into calls on the attribution service. Most methods only choose an
 * event name and a few fixed pairs, and Send joins these with the caller's parameters. A name that
 * occurs twice stops the whole event and is written to the log instead. Ad revenue takes a
 * separate path as a typed record, and an event with a name alone goes to the service directly. In
 * the other direction, conversion data is parsed here and handed to ZK_MMPManager.
 */
#include "framework/Analytics/MMPAppsFlyer.h"

#include "engine/Core/Log.h"
#include "engine/Storage/Json.h"
#include "framework/Analytics/ZK_MMPEvent.h"
#include "framework/Analytics/ZK_MMPManager.h"

#include <fmt/core.h>

namespace Zendrik::Analytics
{
using Name = ZK_MMPEvent::AppsFlyerEvent;
using std::to_string;

namespace
{
constexpr auto LOG_TAG = "[MMPManager][AppsFlyer] ";

// The members are named after the keys of the JSON text, so renaming one changes what is read.
struct ConversionData
{
    std::string media_source;
    std::string campaign;
};
// A member is visible to reflection only if it is listed here as well.
BOOST_DESCRIBE_STRUCT(ConversionData, (), (media_source, campaign))

Result<> AddParameters(TextValues& eventValues, const TextValues& parameters)
{
    for (const auto& parameter : parameters)
    {
        // Each accepted pair joins the list before the next is checked, so this finds a clash with
        // the fixed values and also a repeat within the parameters themselves. On failure the list
        // stays partly filled, and Send discards it.
        if (std::ranges::count(eventValues, parameter.first, &TextValues::value_type::first) > 0)
            return Failure{fmt::format("\"{}\" is given twice", parameter.first)};
        eventValues.push_back(parameter);
    }
    return {};
}

// Copies the fixed values before anything else, so the list may refer to temporaries of the
// calling statement. If the fixed values hold Name::LEVEL and a parameter uses that name too,
// nothing is sent, not even the fixed part.
void Send(std::string_view eventName, TextPairs fixedValues, const TextValues& parameters = {})
{
    TextValues values = PairUp(fixedValues);
    if (const Result<> added = AddParameters(values, parameters))
        Use<Services::Attribution>().SendEvent(eventName, values);
    else
        Log::Error(fmt::format("{}The event {} was not sent: {}", LOG_TAG, eventName, added.Error()));
}
} // namespace

// Any mediation without a case of its own is reported as ApplovinMax, so a new one needs a case
// here to be told apart.
Services::MediationNetwork MMPAppsFlyer::CurrentMediationNetwork(Ads::ZKAdsMediation adsMediation)
{
    switch (adsMediation)
    {
    case Ads::ZKAdsMediation::LevelPlay: return Services::MediationNetwork::IronSource;
    case Ads::ZKAdsMediation::Admob: return Services::MediationNetwork::GoogleAdMob;
    default: return Services::MediationNetwork::ApplovinMax;
    }
}

// The application's identifier is not used by this bridge. The service is configured before it is
// started.
void MMPAppsFlyer::Initialize(std::string_view /*appID*/, std::string_view devKey)
{
    auto& service = Use<Services::Attribution>();
    service.Configure(devKey, "");
    service.SetDebugLogging(false);
    service.Start();
}

void MMPAppsFlyer::LogEvent(std::string_view eventName)
{
    // Without values there can be no repeated name, so Send is not needed.
    Use<Services::Attribution>().SendEvent(eventName);
}

void MMPAppsFlyer::LogEvent(std::string_view eventName, const TextValues& parameters)
{
    // There are no fixed values here, so only a repeat within the parameters can stop the event.
    Send(eventName, {}, parameters);
}

void MMPAppsFlyer::LogAdRevenue(Ads::ZKAdsMediation mediation, std::string_view monetizationNetwork,
                                double eventRevenue, std::string_view revenueCurrency)
{
    // The record owns its texts, so the views need to last only for this call.
    Use<Services::Attribution>().LogAdRevenue({.MonetizationNetwork = std::string(monetizationNetwork),
                                               .Mediation = CurrentMediationNetwork(mediation),
                                               .Currency = std::string(revenueCurrency),
                                               .Revenue = eventRevenue});
}

void MMPAppsFlyer::LogEventLevelStart(int levelName, std::string_view levelType, const TextValues& parameters)
{
    // The text made by to_string is a temporary that lives until the end of this statement, which
    // is long enough because Send copies it.
    Send(Name::LEVEL_START, {Name::LEVEL, to_string(levelName), Name::TYPE, levelType}, parameters);
}

void MMPAppsFlyer::LogEventLevelFail(int levelName, std::string_view levelType, const TextValues& parameters)
{
    Send(Name::LEVEL_FAIL, {Name::LEVEL, to_string(levelName), Name::TYPE, levelType}, parameters);
}

void MMPAppsFlyer::LogEventLevelCompleted(int levelName, std::string_view levelType, const TextValues& parameters)
{
    Send(Name::LEVEL_COMPLETED, {Name::LEVEL, to_string(levelName), Name::TYPE, levelType}, parameters);
}

void MMPAppsFlyer::LogEventUserJourney(std::string_view eventName, int level)
{
    // The service always sees the one event USER_JOURNEY; the name of the step travels as its ID
    // value.
    Send(Name::USER_JOURNEY, {Name::LEVEL, to_string(level), Name::ID, eventName});
}

void MMPAppsFlyer::LogCustomEvent(std::string_view eventName, int level, const TextValues& eventValues)
{
    // As with the journey, the caller's name is a value and not the event's name. The names NAME
    // and LEVEL are therefore taken, and eventValues must not use them.
    Send(Name::CUSTOM_EVENT, {Name::NAME, eventName, Name::LEVEL, to_string(level)}, eventValues);
}

void MMPAppsFlyer::LogEventAdsInterstitialShow(std::string_view level, std::string_view placement,
                                               std::string_view levelType, const TextValues& parameters)
{
    // LEVEL, PLACEMENT and TYPE are taken by the fixed values, so a parameter under one of these
    // names keeps the event from being sent.
    Send(Name::ADS_INTERS_SHOW, {Name::LEVEL, level, Name::PLACEMENT, placement, Name::TYPE, levelType}, parameters);
}

void MMPAppsFlyer::LogEventAdsRewardedShow(std::string_view level, std::string_view placement,
                                           std::string_view levelType, const TextValues& parameters)
{
    Send(Name::ADS_REWARDED_SHOW, {Name::LEVEL, level, Name::PLACEMENT, placement, Name::TYPE, levelType}, parameters);
}

void MMPAppsFlyer::LogCurrencyEarn(std::string_view currency, int value, std::string_view placement, int level)
{
    Send(Name::CURRENCY_EARN, {Name::CURRENCY, currency, Name::LEVEL, to_string(level), Name::VALUE, to_string(value),
                               Name::PLACEMENT, placement});
}

void MMPAppsFlyer::LogCurrencySpend(std::string_view currency, int value, std::string_view source, int level)
{
    // The source is reported under PLACEMENT, so that earning and spending carry the same four
    // names.
    Send(Name::CURRENCY_SPEND, {Name::CURRENCY, currency, Name::LEVEL, to_string(level), Name::VALUE, to_string(value),
                                Name::PLACEMENT, source});
}

void MMPAppsFlyer::LogEventTutorialComplete(std::string_view tutorialID)
{
    // The success value is fixed: only a finished tutorial is reported.
    Send(Name::TUTORIAL_COMPLETION, {Name::SUCCESS, "true", Name::TUTORIAL_ID, tutorialID});
}

void MMPAppsFlyer::LogEventLevelAchieved(std::string_view level, std::string_view score)
{
    Send(Name::LEVEL_ACHIEVED, {Name::LEVEL, level, Name::SCORE, score});
}

void MMPAppsFlyer::onConversionDataSuccess(std::string_view conversionData)
{
    // Text that cannot be parsed is dropped without a log entry, and the manager is then not
    // called.
    if (const auto data = FromJson<ConversionData>(conversionData))
        ZK_MMPManager::Instance().InitConversionData(data->media_source, data->campaign);
}
} // namespace Zendrik::Analytics
