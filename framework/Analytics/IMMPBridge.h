// What the game can tell one measurement partner.
#pragma once

#include "ads/Core/ZKAdRecords.h"
#include "services/Analytics/Attribution.h"

namespace Zendrik::Analytics
{
using Services::TextValues;

// Each method is pure virtual, so a new partner has to implement them all before its class can be
// created. Texts arrive as views that are borrowed for the call, and an implementation that keeps
// or defers them must copy them first.
class IMMPBridge
{
public:
    virtual void Initialize(std::string_view appID, std::string_view devKey) = 0;
    virtual void LogEvent(std::string_view eventName) = 0;
    virtual void LogEvent(std::string_view eventName, const TextValues& parameters) = 0;
    // The revenue is an amount in the given currency; nothing in the interface converts it.
    virtual void LogAdRevenue(Ads::ZKAdsMediation adsMediation, std::string_view monetizationNetwork,
                              double eventRevenue, std::string_view revenueCurrency) = 0;
    virtual void LogEventLevelStart(int levelName, std::string_view levelType, const TextValues& parameters) = 0;
    virtual void LogEventLevelFail(int levelName, std::string_view levelType, const TextValues& parameters) = 0;
    virtual void LogEventLevelCompleted(int levelName, std::string_view levelType, const TextValues& parameters) = 0;
    virtual void LogEventUserJourney(std::string_view eventName, int level) = 0;
    // The level and the event's name are passed apart from eventValues, so the bridge chooses the
    // names under which they are reported.
    virtual void LogCustomEvent(std::string_view eventName, int level, const TextValues& eventValues) = 0;
    // Here and in the rewarded variant the level is text, unlike the whole number of the level
    // events.
    virtual void LogEventAdsInterstitialShow(std::string_view level, std::string_view placement,
                                             std::string_view levelType, const TextValues& parameters) = 0;
    virtual void LogEventAdsRewardedShow(std::string_view level, std::string_view placement, std::string_view levelType,
                                         const TextValues& parameters) = 0;
    virtual void LogCurrencyEarn(std::string_view currency, int value, std::string_view placement, int level) = 0;
    virtual void LogCurrencySpend(std::string_view currency, int value, std::string_view source, int level) = 0;
    virtual void LogEventTutorialComplete(std::string_view tutorialID) = 0;
    virtual void LogEventLevelAchieved(std::string_view level, std::string_view score) = 0;

protected:
    // Protected and not virtual: a bridge cannot be deleted through this interface, so its owner
    // must hold it by another type.
    ~IMMPBridge() = default;
};
} // namespace Zendrik::Analytics
