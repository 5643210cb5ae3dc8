/*
 * Passes reports on to measurement partners through a list of bridges. A report is a callable that
 * is run once for each bridge, so the log methods need not know which partners there are. Settings
 * decide whether setup runs at once or waits for the ads SDK. Plain events and ad revenue that
 * come before setup are queued and sent about half a second after it; the other reports go
 * straight to the bridges present at that moment. Attribution data travels the other way, into
 * TrackingManager.
 */
#include "framework/Analytics/ZK_MMPManager.h"

#include "engine/Storage/Settings.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/MMPAppsFlyer.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Observer/EventDispatcher.h"

namespace Zendrik::Analytics
{
namespace
{
struct MMPSettings
{
    bool IsManualSetup = false;
    bool IsWaitCallbackSetup = false;
    std::string AppsflyerAppID;
    std::string AppsflyerDevKey;
    bool GetConversionData = false;
};
// Only the members listed here are described, so a new setting has to be added to the struct and
// to this list.
BOOST_DESCRIBE_STRUCT(MMPSettings, (),
                      (IsManualSetup, IsWaitCallbackSetup, AppsflyerAppID, AppsflyerDevKey, GetConversionData))
} // namespace

void ZK_MMPManager::InitSingleton()
{
    const auto settings = Use<Settings>().Section<MMPSettings>("ZK_MMPManager");
    m_isManualSetup = settings.IsManualSetup;
    m_isWaitCallbackSetup = settings.IsWaitCallbackSetup;
    m_appsflyerAppID = settings.AppsflyerAppID;
    m_appsflyerDevKey = settings.AppsflyerDevKey;
    m_getConversionData = settings.GetConversionData;

    if (m_isManualSetup)
        WaitSetupSDK();
    else
        OnSetupSDK();
}

void ZK_MMPManager::WaitSetupSDK()
{
    // If the ads SDK is already up, its success event may have passed and a listener could wait
    // for ever, so setup then runs directly. The wait flag counts only with manual setup.
    if (m_isWaitCallbackSetup && !AdsManager::Instance().IsInitSDKSuccess())
        RegisterListener(*this, ZKEventID::AdsSDKInitSuccess, &ZK_MMPManager::OnSetupSDK);
    else
        OnSetupSDK();
}

void ZK_MMPManager::OnSetupSDK()
{
    auto& bridge = Object().AddChild("ZK_AppsFlyer").Add<MMPAppsFlyer>();
    bridge.Initialize(m_appsflyerAppID, m_appsflyerDevKey);
    // The bridge is initialized and in the list before m_initCompleted turns true, because from
    // then on SendOrQueue sends at once.
    m_mmpBridge.push_back(&bridge);
    m_initCompleted = true;
    StartTask(IEOnLogEventQueue());
}

Task ZK_MMPManager::IEOnLogEventQueue()
{
    // New reports already go out directly during this pause, so they can reach a partner ahead of
    // older queued ones.
    co_await Seconds(0.5);
    // The queue is swapped for an empty one before the first send, so a report queued meanwhile
    // cannot upset the loop.
    for (const Report& report : std::exchange(m_queueEvents, {}))
        Send(report);
}

void ZK_MMPManager::Send(const Report& report)
{
    for (IMMPBridge* bridge : m_mmpBridge)
        report(*bridge);
}

void ZK_MMPManager::SendOrQueue(Report report)
{
    if (m_initCompleted)
        Send(report);
    else
        WaitLogEvent(std::move(report));
}

void ZK_MMPManager::LogAdRevenue(Ads::ZKAdsMediation adsMediation, std::string_view monetizationNetwork,
                                 double eventRevenue, std::string_view revenueCurrency)
{
    // The report may run long after this call, so it owns copies of both texts; a captured
    // string_view could outlive its characters.
    SendOrQueue([=, network = std::string(monetizationNetwork), currency = std::string(revenueCurrency)](
                    IMMPBridge& bridge) { bridge.LogAdRevenue(adsMediation, network, eventRevenue, currency); });
}

void ZK_MMPManager::LogEvent(std::string_view eventName)
{
    if (!eventName.empty())
        SendOrQueue([name = std::string(eventName)](IMMPBridge& bridge) { bridge.LogEvent(name); });
}

void ZK_MMPManager::LogEvent(std::string_view eventName, TextPairs parametersString)
{
    if (!eventName.empty())
        SendOrQueue([name = std::string(eventName), values = PairUp(parametersString)](IMMPBridge& bridge) {
            bridge.LogEvent(name, values);
        });
}

void ZK_MMPManager::LogEventWithLevel(std::string_view eventName, int level)
{
    LogEvent(eventName, {LEVEL_NAME, std::to_string(level)});
}

void ZK_MMPManager::LogEventLevelStart(int level, std::string_view levelType, TextPairs parametersString)
{
    // Send finishes before this method returns, so capturing by reference is enough here and in
    // the similar methods below. Moving one of them to SendOrQueue would need owned copies, as in
    // LogEvent.
    Send([&](IMMPBridge& bridge) { bridge.LogEventLevelStart(level, levelType, PairUp(parametersString)); });
}

void ZK_MMPManager::LogEventLevelFail(int level, std::string_view levelType, TextPairs parametersString)
{
    Send([&](IMMPBridge& bridge) { bridge.LogEventLevelFail(level, levelType, PairUp(parametersString)); });
}

void ZK_MMPManager::LogEventLevelCompleted(int level, std::string_view levelType, TextPairs parametersString)
{
    Send([&](IMMPBridge& bridge) { bridge.LogEventLevelCompleted(level, levelType, PairUp(parametersString)); });
}

void ZK_MMPManager::LogEventAdsInterstitialShow(std::string_view level, std::string_view source,
                                                std::string_view levelType, TextPairs parametersString)
{
    Send([&](IMMPBridge& bridge) {
        bridge.LogEventAdsInterstitialShow(level, source, levelType, PairUp(parametersString));
    });
}

void ZK_MMPManager::LogEventAdsRewarded(std::string_view level, std::string_view source, std::string_view levelType,
                                        TextPairs parametersString)
{
    Send([&](IMMPBridge& bridge) {
        bridge.LogEventAdsRewardedShow(level, source, levelType, PairUp(parametersString));
    });
}

void ZK_MMPManager::LogEventUserJourney(std::string_view eventName, int level)
{
    Send([&](IMMPBridge& bridge) { bridge.LogEventUserJourney(eventName, level); });
}

void ZK_MMPManager::LogCustomEvent(std::string_view eventName, int level, const TextValues& eventValues)
{
    Send([&](IMMPBridge& bridge) { bridge.LogCustomEvent(eventName, level, eventValues); });
}

// The amount is an int, while TrackingManager::LogVirtualCurrencyEarn takes 64 bits, so larger
// amounts have to be brought into range before this call.
void ZK_MMPManager::LogCurrencyEarn(std::string_view currency, int value, std::string_view source, int level)
{
    Send([&](IMMPBridge& bridge) { bridge.LogCurrencyEarn(currency, value, source, level); });
}

void ZK_MMPManager::LogCurrencySpend(std::string_view currency, int value, std::string_view source, int level)
{
    Send([&](IMMPBridge& bridge) { bridge.LogCurrencySpend(currency, value, source, level); });
}

// The origin is stored whatever the settings say; only passing it on depends on GetConversionData.
void ZK_MMPManager::InitConversionData(std::string_view mediaSource, std::string_view campaign)
{
    m_UAMediaSource = mediaSource;
    m_UACampaign = campaign;
    if (!m_getConversionData)
        return;
    const TextPairs origin{TrackingManager::USER_MEDIA_SOURCE, m_UAMediaSource, TrackingManager::USER_CAMPAIGN,
                           m_UACampaign};
    TrackingManager::Instance().SetUserProperty(origin);
    TrackingManager::Instance().LogEvent(TrackingEventName::MMP_ATTRIBUTION, origin);
}
} // namespace Zendrik::Analytics
