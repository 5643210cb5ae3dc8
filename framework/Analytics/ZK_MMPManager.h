// The one door to the measurement partners: it sets up their bridges and hands every report to each of them.
// Before the set-up, ad revenue and plain events wait in a queue and all other reports are dropped.
#pragma once

#include "framework/Analytics/IMMPBridge.h"
#include "framework/Analytics/TextPairs.h"
#include "framework/Namespace.h"
#include "framework/Singleton/SingletonMono.h"

namespace Zendrik::Analytics
{
class ZK_MMPManager final : public SingletonMono<ZK_MMPManager>
{
public:
    static constexpr auto LOG_TAG = "[MMPManager] ";
    static constexpr std::string_view LEVEL_NAME = "level_name";

    static void LogAdRevenue(Ads::ZKAdsMediation adsMediation, std::string_view monetizationNetwork,
                             double eventRevenue, std::string_view revenueCurrency);
    void LogEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, TextPairs parametersString);
    void LogEventWithLevel(std::string_view eventName, int level);

    void LogEventLevelStart(int level, std::string_view levelType, TextPairs parametersString = {});
    void LogEventLevelFail(int level, std::string_view levelType, TextPairs parametersString = {});
    void LogEventLevelCompleted(int level, std::string_view levelType, TextPairs parametersString = {});
    void LogEventAdsInterstitialShow(std::string_view level, std::string_view source, std::string_view levelType,
                                     TextPairs parametersString);
    void LogEventAdsRewarded(std::string_view level, std::string_view source, std::string_view levelType,
                             TextPairs parametersString);
    void LogEventUserJourney(std::string_view eventName, int level);
    void LogCustomEvent(std::string_view eventName, int level, const TextValues& eventValues = {});
    void LogCurrencyEarn(std::string_view currency, int value, std::string_view source, int level);
    void LogCurrencySpend(std::string_view currency, int value, std::string_view source, int level);

    void InitConversionData(std::string_view mediaSource, std::string_view campaign);
    void UpdateConversionData() {}

private:
    using Report = std::function<void(IMMPBridge&)>;

    void InitSingleton() override;
    void WaitSetupSDK();
    void OnSetupSDK();
    Task IEOnLogEventQueue();

    static void WaitLogEvent(Report actionLog) { m_queueEvents.push_back(std::move(actionLog)); }
    static void Send(const Report& report);
    static void SendOrQueue(Report report);

    bool m_isManualSetup = false;
    bool m_isWaitCallbackSetup = false; // with manual set-up: wait for the ads SDK
    std::string m_appsflyerAppID;
    std::string m_appsflyerDevKey;    // a secret: it goes to the bridge and nowhere else
    bool m_getConversionData = false; // report attribution data to analytics
    std::string m_UAMediaSource;
    std::string m_UACampaign;

    static inline auto& m_mmpBridge = ClassWide<std::vector<IMMPBridge*>>(); // on this object's children
    static inline bool& m_initCompleted = ClassWide(false);
    static inline auto& m_queueEvents = ClassWide<std::vector<Report>>();
};
} // namespace Zendrik::Analytics
