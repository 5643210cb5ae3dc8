// Turns the hub's events into analytics events, partner events and revenue reports.
#include "ads/Core/ZKAdsEvent.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Analytics/ZK_MMPEvent.h"
#include "framework/Analytics/ZK_MMPManager.h"
#include "framework/UI/Loading/LoadingScreenManager.h"

namespace Zendrik
{
using namespace Ads;
using Analytics::ZK_MMPManager;
using Event = TrackingEventName;
using Parameter = TrackingEventParameterName;
using PartnerKey = Analytics::ZK_MMPEvent::AppsFlyerEvent;

namespace
{
// For events that go through the accumulated log of the tracking manager. Send below uses the
// plain log and also filters the placement.
void Count(std::string_view event, TextPairs parameters = {})
{
    TrackingManager::Instance().LogEventAccumulated(event, parameters);
}

// An ad that was asked for without a placement is reported without one.
void Send(std::string_view event, TextPairs texts = {})
{
    Services::EventParameters parameters;
    // The texts come as a flat list of name, value, name, value. Only an empty placement is left
    // out: an empty placement with level 3 sends just the level, while any other empty value is
    // still sent.
    for (const auto& [name, value] : PairUp(texts))
        if (name != Parameter::PLACEMENT || !value.empty())
            parameters.emplace_back(name, value);
    TrackingManager::Instance().LogEvent(event, std::move(parameters));
}

// Builds the handler shared by the paid events of all formats. The handler keeps only a view of
// the event name, so the text behind it must outlive the subscription.
auto SendingRevenue(std::string_view event)
{
    return [event](const ZKAdImpressionData& impression) {
        TrackingManager::Instance().LogEvent(event, Parameter::REVENUE, impression.Revenue);
    };
}
} // namespace

void AdsManager::ReportInterstitials()
{
    using Hub = ZKAdsEvent::Interstitial;
    Hub::OnAdRequestEvent.Add(*this, [] { Count(Event::ADS_INTERSTITIAL_REQUEST); });
    Hub::OnAdRequestFailedEvent.Add(*this, [](const ZKAdError& error) {
        Count(Event::ADS_INTERSTITIAL_REQUEST_FAILED, {Parameter::REASON, error.Message});
    });
    Hub::OnAdRequestSuccessEvent.Add(*this, [](const ZKAdInfo&) { Count(Event::ADS_INTERSTITIAL_REQUEST_SUCCESS); });
    // Level, placement and song are read when the ad appears, not when it was requested, so they
    // must be set before the show call.
    Hub::OnAdShowEvent.Add(*this, [this](const ZKAdInfo&) {
        const std::string level = TrackingManager::Instance().LevelNameTracking();
        const std::string& type = TrackingManager::Instance().LevelType;
        Send(Event::ADS_INTERSTITIAL_SHOW, {Parameter::LEVEL, level, Parameter::PLACEMENT, m_interstitialPlacement,
                                            Parameter::LEVEL_TYPE, type, Parameter::SONG_NAME, CurrentSongAdsName});
        // The partner gets the same values, with the song under its own key. The placement is
        // passed on even when empty, since the filter is in Send.
        ZK_MMPManager::Instance().LogEventAdsInterstitialShow(level, m_interstitialPlacement, type,
                                                              {PartnerKey::NAME, CurrentSongAdsName});
    });
    // Only the report is made here. Restoring the pacing and running the caller's action belong to
    // FollowInterstitials, which listens to the same event.
    Hub::OnAdShowFailedEvent.Add(*this, [](const ZKAdError& error) {
        Count(Event::ADS_INTERSTITIAL_SHOW_FAILED, {Parameter::REASON, error.Message});
    });
    Hub::OnAdClickedEvent.Add(*this, [](const ZKAdInfo&) { Count(Event::ADS_INTERSTITIAL_CLICK); });
    // The cooldown, the closed report and the caller's action all wait for the queued call, so
    // none of them runs inside the hub's event.
    Hub::OnAdClosedEvent.Add(*this, [this](const ZKAdInfo&) { OnNextFrame([this] { OnInterstitialClosed(); }); });
    Hub::OnAdPaidEvent.Add(*this, SendingRevenue(Event::ADS_INTERSTITIAL_PAID));
}

void AdsManager::ReportRewardedAds()
{
    using Hub = ZKAdsEvent::Rewarded;
    Hub::OnAdRequestEvent.Add(*this, [] { Send(Event::ADS_REWARDED_REQUEST); });
    Hub::OnAdRequestFailedEvent.Add(*this, [this](const ZKAdError& error) {
        Send(Event::ADS_REWARDED_REQUEST_FAILED, {Parameter::REASON, error.Message});
        // Raised only while a request is waiting. A load that fails in the background leaves the
        // flag alone, so it cannot be taken for the failure of a later request.
        if (IsWaitingForRewardedShow())
            m_isRewardedLoadFailed = true;
    });
    Hub::OnAdRequestSuccessEvent.Add(*this, [](const ZKAdInfo&) { Send(Event::ADS_REWARDED_REQUEST_SUCCESS); });
    Hub::OnAdShowEvent.Add(*this, [this](const ZKAdInfo&) {
        const std::string level = TrackingManager::Instance().LevelNameTracking();
        const std::string& type = TrackingManager::Instance().LevelType;
        // Uses the placement member shared by all rewarded reports, so it must already name the
        // current request.
        Send(Event::ADS_REWARDED_SHOW, {Parameter::PLACEMENT, m_rewardedPlacement, Parameter::LEVEL, level,
                                        Parameter::LEVEL_TYPE, type, Parameter::SONG_NAME, CurrentSongAdsName});
        ZK_MMPManager::Instance().LogEventAdsRewarded(level, m_rewardedPlacement, type,
                                                      {PartnerKey::NAME, CurrentSongAdsName});
    });
    Hub::OnAdShowFailedEvent.Add(*this, [this](const ZKAdError& error) {
        Send(Event::ADS_REWARDED_SHOW_FAILED,
             {Parameter::PLACEMENT, m_rewardedPlacement, Parameter::REASON, error.Message});
    });
    Hub::OnAdClosedEvent.Add(*this, [this](const ZKAdInfo&) {
        // The loading screen is closed on the queue as well, and before the report. This happens
        // for every closed rewarded ad and says nothing about whether a reward was earned.
        OnNextFrame([this] {
            LoadingScreenManager::Instance().Close();
            // The placement is read when the queued action runs, not when the ad closed.
            Send(Event::ADS_REWARDED_CLOSED, {Parameter::PLACEMENT, m_rewardedPlacement});
        });
    });
    Hub::OnAdPaidEvent.Add(*this, SendingRevenue(Event::ADS_REWARDED_PAID));
}

void AdsManager::ReportBanners()
{
    using Hub = ZKAdsEvent::Banner;
    // The outer handler needs this object only to reach the queue; the report itself uses none of
    // its state.
    Hub::OnAdClickedEvent.Add(*this, [this](const ZKAdInfo&) { OnNextFrame([] { Send(Event::ADS_BANNER_CLICK); }); });
    Hub::OnAdPaidEvent.Add(*this, SendingRevenue(Event::ADS_BANNER_PAID));
}

void AdsManager::ReportAppOpenAds()
{
    using Hub = ZKAdsEvent::AppOpen;
    Hub::OnAdRequestEvent.Add(*this, [this] {
        // The flag behind IsAppOpenAdsLoaded follows the requests: false from here on, true on
        // success, false again on failure. A show or a close does not touch it, so it stays true
        // until the next request.
        m_isAppOpenAdsLoaded = false;
        Count(Event::ADS_APPOPEN_REQUEST);
    });
    Hub::OnAdRequestFailedEvent.Add(*this, [this](const ZKAdError& error) {
        m_isAppOpenAdsLoaded = false;
        // App-open failures report the whole error as text, where the interstitial and rewarded
        // reports send only its message.
        Count(Event::ADS_APPOPEN_REQUEST_FAILED, {Parameter::REASON, error.ToString()});
    });
    Hub::OnAdRequestSuccessEvent.Add(*this, [this](const ZKAdInfo&) {
        m_isAppOpenAdsLoaded = true;
        Count(Event::ADS_APPOPEN_REQUEST_SUCCESS);
    });
    Hub::OnAdShowEvent.Add(*this, [](const ZKAdInfo&) { Count(Event::ADS_APPOPEN_SHOW); });
    Hub::OnAdShowFailedEvent.Add(*this, [](const ZKAdError& error) {
        Count(Event::ADS_APPOPEN_SHOW_FAILED, {Parameter::REASON, error.ToString()});
    });
    // Counted from the queue like the other closings, but with no state to update and no caller's
    // action to run.
    Hub::OnAdClosedEvent.Add(*this, [this](const ZKAdInfo&) { OnNextFrame([] { Count(Event::ADS_APPOPEN_CLOSED); }); });
    Hub::OnAdPaidEvent.Add(*this, SendingRevenue(Event::ADS_APPOPEN_PAID));
}

void AdsManager::ReportRevenue()
{
    // The paid handlers of the single formats send only an amount under their own event name. This
    // one also passes on the network and currency, which are needed to attribute the revenue.
    ZKAdsEvent::OnAdPaidEvent.Add(*this, [](const ZKAdImpressionData& paid) {
        TrackingManager::Instance().LogAdImpression(ToString(paid.Mediation), paid.NetworkName, paid.UnitName,
                                                    paid.Format, paid.Revenue, paid.Currency);
        // The partner receives the mediation as a value, while the analytics call above needs it
        // as text.
        ZK_MMPManager::LogAdRevenue(paid.Mediation, paid.NetworkName, paid.Revenue, paid.Currency);
    });
}
} // namespace Zendrik
