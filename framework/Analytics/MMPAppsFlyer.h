// The bridge to the attribution service: every report becomes an event with text values, or a revenue record.
// The service is started without a receiver for conversion data, so it never calls the four handlers.
#pragma once

#include "engine/Scene/Component.h"
#include "framework/Analytics/IMMPBridge.h"
#include "framework/Namespace.h"

namespace Zendrik::Analytics
{
// Has no fields of its own: each report looks up the attribution service at the moment of the
// call. Initialize has to come before the reports, since it is what configures and starts that
// service.
class MMPAppsFlyer final : public Component, public IMMPBridge, public Services::ConversionReceiver
{
public:
    // Static, so the mapping can be used without a bridge at hand.
    static Services::MediationNetwork CurrentMediationNetwork(Ads::ZKAdsMediation adsMediation);

    void Initialize(std::string_view appID, std::string_view devKey) override;
    void LogEvent(std::string_view eventName) override;
    // The names in parameters must differ from one another, or the event is logged as an error and
    // not sent. The methods below that take parameters add a second condition: none may repeat a
    // name that the method fills in itself.
    void LogEvent(std::string_view eventName, const TextValues& parameters) override;
    void LogAdRevenue(Ads::ZKAdsMediation mediation, std::string_view monetizationNetwork, double eventRevenue,
                      std::string_view revenueCurrency) override;
    void LogEventLevelStart(int levelName, std::string_view levelType, const TextValues& parameters) override;
    void LogEventLevelFail(int levelName, std::string_view levelType, const TextValues& parameters) override;
    void LogEventLevelCompleted(int levelName, std::string_view levelType, const TextValues& parameters) override;
    // Takes no extra parameters, so its values are just the level and the step's name.
    void LogEventUserJourney(std::string_view eventName, int level) override;
    void LogCustomEvent(std::string_view eventName, int level, const TextValues& eventValues) override;
    void LogEventAdsInterstitialShow(std::string_view level, std::string_view placement, std::string_view levelType,
                                     const TextValues& parameters) override;
    void LogEventAdsRewardedShow(std::string_view level, std::string_view placement, std::string_view levelType,
                                 const TextValues& parameters) override;
    // Value and level are whole numbers here and become text on the way, as event values are text
    // only.
    void LogCurrencyEarn(std::string_view currency, int value, std::string_view placement, int level) override;
    void LogCurrencySpend(std::string_view currency, int value, std::string_view source, int level) override;
    void LogEventTutorialComplete(std::string_view tutorialID) override;
    void LogEventLevelAchieved(std::string_view level, std::string_view score) override;

    // Expects a JSON object and passes on its media source and campaign; other keys play no part.
    void onConversionDataSuccess(std::string_view conversionData) override;
    void onConversionDataFail(std::string_view /*error*/) override {}
    void onAppOpenAttribution(std::string_view /*attributionData*/) override {}
    void onAppOpenAttributionFailure(std::string_view /*error*/) override {}
};
} // namespace Zendrik::Analytics
