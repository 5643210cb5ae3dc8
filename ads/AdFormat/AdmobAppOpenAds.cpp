/*
 * Keeps one app-open ad loaded and shows it on request or when the app comes to the foreground. A
 * load ends in HandleAppOpenAdsLoad, which either stores the ad with its time or starts a delayed
 * retry. Closing, a failed show and expiry each drop the ad and ask for the next one. The SDK's
 * callbacks pass through OnMainThread, so they change the members on the main thread and no lock
 * is needed.
 */
#include "ads/AdFormat/AdmobAppOpenAds.h"

#include "ads/Core/OnMainThread.h"
#include "ads/Core/SdkRecords.h"
#include "ads/Core/ZKAdsEvent.h"
#include "engine/Core/DateTime.h"
#include "framework/Sound/SoundManager.h"

namespace Zendrik::Ads
{
using namespace Services;
using Hub = ZKAdsEvent::AppOpen;

// Loading starts even while the unit is disabled; m_isEnable only decides whether the ad may be
// shown.
void AdmobAppOpenAds::Initialize(const std::string& id)
{
    Identify(id, ZKAdsMediation::Admob, ZKAdsConfig::AD_FORMAT_APPOPEN);
    InitializeAppOpenAds();
    Use<DirectAdsSdk>().AddAppStateListener(OnMainThread(*this, &AdmobAppOpenAds::OnAppStateChanged));
}

bool AdmobAppOpenAds::IsAvailable() const
{
    return m_appOpenAds && m_isEnable && !IsExpired();
}

bool AdmobAppOpenAds::IsExpired() const
{
    // The load time is set only by a successful load, so callers check that an ad is held first.
    // An ad loaded at 08:00 is expired from 12:00 on.
    return Use<WallClock>().UtcNow() - m_loadTimeAppOpen >= SHELF_LIFE;
}

void AdmobAppOpenAds::Show()
{
    // The replacement arrives in a later frame at the earliest, so a call that finds an expired ad
    // shows nothing: IsAvailable then sees a null pointer.
    if (m_appOpenAds && IsExpired())
    {
        DestroyAppOpen();
        InitializeAppOpenAds();
    }
    const ZKAdsEvent& hub = ZKAdsEvent::Instance();
    if (!IsAvailable() || hub.IsShowingAds || hub.IsWaitingToShowAds())
        return;
    SoundManager::Instance().IOSPauseMusicBackground();
    m_appOpenAds->Show({.Closed = OnMainThread(*this, &AdmobAppOpenAds::AppOpenOnAdClosed),
                        .FailedToShow = OnMainThread(*this, &AdmobAppOpenAds::AppOpenOnAdFailedToShow),
                        .Opened = OnMainThread(*this, &AdmobAppOpenAds::AppOpenOnAdOpening),
                        .Clicked = OnMainThread(*this, &AdmobAppOpenAds::AppOpenClicked),
                        .Paid = OnMainThread(*this, &AdmobAppOpenAds::AppOpenOnPaidEvent)});
}

void AdmobAppOpenAds::InitializeAppOpenAds()
{
    // The flag keeps it to one request at a time; HandleAppOpenAdsLoad clears it on success and on
    // failure.
    if (m_adID.empty() || m_isAppOpenLoading)
        return;
    Hub::OnAdRequest();
    Use<DirectAdsSdk>().LoadAppOpenAd(m_adID, OnMainThread(*this, &AdmobAppOpenAds::HandleAppOpenAdsLoad));
    m_isAppOpenLoading = true;
}

void AdmobAppOpenAds::HandleAppOpenAdsLoad(std::shared_ptr<DirectAppOpenAd> ad, const AdFailure& error)
{
    m_isAppOpenLoading = false;
    if (error)
    {
        Hub::OnAdRequestFailed(GoogleErrorToAdError(*error));
        // The count goes up first, so the first failure waits 2 seconds, the second 4, and the
        // sixth and later ones 64.
        StartRoutine(IEWaitLoadAppOpen(GetRetryTime(++m_countRetry)));
        return;
    }
    m_appOpenAds = std::move(ad);
    m_countRetry = 0;
    m_loadTimeAppOpen = Use<WallClock>().UtcNow();
    Hub::OnAdRequestSuccess(m_adInfo);
}

void AdmobAppOpenAds::OnAppStateChanged(AppState state)
{
    if (!ZKAds::IsAdsOff && m_isEnable && state == AppState::Foreground)
        StartRoutine(IEShowAppOpen());
}

Task AdmobAppOpenAds::IEShowAppOpen()
{
    // Show tests its conditions after this wait, so an ad that opens in the meantime still holds
    // this one back.
    co_await EndOfFrame();
    Show();
}

Task AdmobAppOpenAds::IEWaitLoadAppOpen(float second)
{
    co_await Seconds(second);
    InitializeAppOpenAds();
}

void AdmobAppOpenAds::AppOpenOnAdOpening()
{
    ZKAdsEvent::Instance().IsShowingAds = true;
    Hub::OnAdShow(m_adInfo);
}

void AdmobAppOpenAds::AppOpenClicked()
{
    Hub::OnAdClicked(m_adInfo);
}

void AdmobAppOpenAds::AppOpenOnAdClosed()
{
    // Listeners run before the flag is cleared, so they still find IsShowingAds true.
    Hub::OnAdClosed(m_adInfo);
    ZKAdsEvent::Instance().IsShowingAds = false;
    DestroyAppOpen();
    InitializeAppOpenAds();
}

void AdmobAppOpenAds::AppOpenOnAdFailedToShow(const std::string& error)
{
    Hub::OnAdShowFailed(GoogleErrorToAdError(error));
    DestroyAppOpen();
    InitializeAppOpenAds();
}

void AdmobAppOpenAds::AppOpenOnPaidEvent(const PaidValue& value)
{
    // The unit's record is copied and only the copy gets the amount: 2500 micros become 0.0025.
    ZKAdsEvent::ReportPaid<Hub>(ToImpression(m_adImpressionData, value));
}
} // namespace Zendrik::Ads
