// The hub through which the ad units report the life of every ad:
//
//     ZKAdsEvent::Interstitial::OnAdShowEvent.Add(*this, [this](const ZKAdInfo&) { ... });
#pragma once

#include "ads/Core/HubEvent.h"
#include "ads/Core/ZKAdRecords.h"
#include "engine/Core/Handle.h"
#include "framework/Singleton/SingletonMono.h"

namespace Zendrik::Ads
{
// Each Kind has a set of its own.
template <class Kind>
struct AdLifeEvents
{
    static inline HubEvent<> OnAdRequestEvent;
    static inline HubEvent<const ZKAdError&> OnAdRequestFailedEvent;
    static inline HubEvent<const ZKAdInfo&> OnAdRequestSuccessEvent;
    static inline HubEvent<const ZKAdInfo&> OnAdShowEvent;
    static inline HubEvent<const ZKAdError&> OnAdShowFailedEvent;
    static inline HubEvent<const ZKAdInfo&> OnAdClickedEvent;
    static inline HubEvent<const ZKAdInfo&> OnAdClosedEvent;

    static void OnAdRequest() { OnAdRequestEvent.Raise(); }
    static void OnAdRequestFailed(const ZKAdError& error) { OnAdRequestFailedEvent.Raise(error); }
    static void OnAdRequestSuccess(const ZKAdInfo& info) { OnAdRequestSuccessEvent.Raise(info); }
    static void OnAdShow(const ZKAdInfo& info) { OnAdShowEvent.Raise(info); }
    static void OnAdShowFailed(const ZKAdError& error) { OnAdShowFailedEvent.Raise(error); }
    static void OnAdClicked(const ZKAdInfo& info) { OnAdClickedEvent.Raise(info); }
    static void OnAdClosed(const ZKAdInfo& info) { OnAdClosedEvent.Raise(info); }
};

template <class Kind>
struct AdPaidEvents
{
    static inline HubEvent<ZKAdImpressionData> OnAdPaidEvent;

    static void OnAdPaid(const ZKAdImpressionData& data) { OnAdPaidEvent.Raise(data); }
};

// Its own OnAdPaidEvent is raised for every paid impression, after that of the ad's kind.
class ZKAdsEvent final : public SingletonMono<ZKAdsEvent>, public AdPaidEvents<ZKAdsEvent>
{
public:
    // clang-format off
    struct Interstitial      : AdLifeEvents<Interstitial>, AdPaidEvents<Interstitial> {};
    struct Rewarded          : AdLifeEvents<Rewarded>,     AdPaidEvents<Rewarded> {};
    struct Banner            : AdLifeEvents<Banner>,       AdPaidEvents<Banner> {};
    struct AppOpen           : AdLifeEvents<AppOpen>,      AdPaidEvents<AppOpen> {};
    struct BannerCollapsible : AdLifeEvents<BannerCollapsible> {};
    // clang-format on

    static inline HubEvent<> OnSDKInitializeSuccessEvent;
    static void OnSDKInitializeSuccess() { OnSDKInitializeSuccessEvent.Raise(); }

    template <class Kind>
    static void ReportPaid(const ZKAdImpressionData& data)
    {
        Kind::OnAdPaid(data);
        OnAdPaid(data);
    }

    // A full-screen ad is on screen, or has only just left it.
    bool IsShowingAds = false;
    // A rewarded request waits for the ad the player asked for, which no other ad may forestall.
    bool IsWaitingToShowAds() const { return m_waitingToShowCount > 0; }

    // Counts one rewarded request as waiting for as long as it lives. Kept in the frame of the request's routine, it
    // lets go however that routine ends: at its end, stopped, or with its component. One request may begin while
    // another waits, so each holds its own.
    class WaitingToShow
    {
    public:
        WaitingToShow() : m_hub(Instance()) { ++m_hub->m_waitingToShowCount; }
        ~WaitingToShow()
        {
            if (ZKAdsEvent* hub = m_hub.Get())
                --hub->m_waitingToShowCount;
        }
        WaitingToShow(const WaitingToShow&) = delete;
        WaitingToShow& operator=(const WaitingToShow&) = delete;

    private:
        Engine::Handle<ZKAdsEvent> m_hub;
    };

private:
    int m_waitingToShowCount = 0;
};

struct ZKAds
{
    // No app-open ad is shown on return to the foreground.
    static inline bool& IsAdsOff = ClassWide(false);
};
} // namespace Zendrik::Ads
