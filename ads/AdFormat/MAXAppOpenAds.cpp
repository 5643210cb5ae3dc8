/*
 * Drives the mediation SDK's app-open ads: Initialize subscribes to its events and asks for the
 * first ad, and a hidden ad or a failed display asks for the next. The SDK holds the ad, so
 * readiness is asked of it each time; this class keeps only the loading flag and the retry count.
 */
#include "ads/AdFormat/MAXAppOpenAds.h"

#include "ads/Core/SdkRecords.h"
#include "ads/Core/ZKAdsEvent.h"
#include "engine/Tween/Tween.h"
#include "framework/Manager/GameManager.h"
#include "framework/Sound/SoundManager.h"

namespace Zendrik::Ads
{
namespace
{
using Hub = ZKAdsEvent::AppOpen;
using Services::MediatedAd;
using Services::MediationError;

Services::MediatedFullScreenAds& Sdk()
{
    return Use<Services::MediationSdk>().AppOpen();
}
} // namespace

void MAXAppOpenAds::Initialize(const std::string& id)
{
    Identify(id, ZKAdsMediation::Applovin, ZKAdsConfig::AD_FORMAT_APPOPEN);

    // The listeners are joined before the first Request, so its outcome cannot be missed.
    Sdk().LoadFailed.Add(*this, [this](const MediationError& error) {
        m_isAppOpenLoading = false;
        Hub::OnAdRequestFailed(ToAdError(error));
        // The delay doubles from 2 seconds after the first failure to 64 after the sixth, and a
        // successful load starts it over.
        DelayedCall(*this, GetRetryTime(++m_countRetry), [this] { Request(); });
    });
    Sdk().Loaded.Add(*this, [this](const MediatedAd& ad) {
        m_isAppOpenLoading = false;
        m_countRetry = 0;
        Hub::OnAdRequestSuccess(ToAdInfo(ad));
    });
    Sdk().Displayed.Add(*this, [](const MediatedAd& ad) {
        ZKAdsEvent::Instance().IsShowingAds = true;
        Hub::OnAdShow(ToAdInfo(ad));
    });
    Sdk().Hidden.Add(*this, [this](const MediatedAd& ad) {
        // Raised while IsShowingAds is still true, so listeners can tell that an ad has only just
        // closed.
        Hub::OnAdClosed(ToAdInfo(ad));
        ZKAdsEvent::Instance().IsShowingAds = false;
        Request();
    });
    Sdk().RevenuePaid.Add(*this, [](const MediatedAd& ad) { ZKAdsEvent::ReportPaid<Hub>(ToImpression(ad)); });
    Sdk().DisplayFailed.Add(*this, [this](const MediationError&) { Request(); });

    Request();
}

bool MAXAppOpenAds::IsAvailable() const
{
    // The remote switch is read on each call, so a change takes effect at once; m_isEnable plays
    // no part here.
    return GameManager::Instance().RemoteConfigData().AppOpenEnable && !m_adID.empty() && Sdk().IsReady(m_adID);
}

void MAXAppOpenAds::Show()
{
    const ZKAdsEvent& hub = ZKAdsEvent::Instance();
    if (!IsAvailable() || hub.IsShowingAds || hub.IsWaitingToShowAds())
        return;
    SoundManager::Instance().IOSPauseMusicBackground();
    Sdk().Show(m_adID);
}

void MAXAppOpenAds::OnApplicationPause(bool paused)
{
    if (!paused && !ZKAds::IsAdsOff)
        StartRoutine(IEShowAppOpen());
}

Task MAXAppOpenAds::IEShowAppOpen()
{
    co_await EndOfFrame();
    Show();
}

void MAXAppOpenAds::Request()
{
    // Without the flag, a second call during a load would send another request.
    if (m_adID.empty() || m_isAppOpenLoading)
        return;
    Hub::OnAdRequest();
    Sdk().Load(m_adID);
    m_isAppOpenLoading = true;
}
} // namespace Zendrik::Ads
