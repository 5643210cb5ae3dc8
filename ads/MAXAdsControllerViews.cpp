// The banner and the MREC.
#include "ads/Core/OnMainThread.h"
#include "ads/Core/SdkRecords.h"
#include "ads/Core/ZKAdsEvent.h"
#include "ads/MAXAdsController.h"
#include "engine/Core/Screen.h"
#include "engine/Tween/Tween.h"

namespace Zendrik
{
using namespace Ads;
using Services::MediatedAd;
using Services::MediationError;

namespace
{
// One point is one pixel at 160 dpi, so 50 points at 320 dpi give 100 pixels.
int ToPixels(int points)
{
    return RoundToInt(static_cast<float>(points) * Use<Screen>().DotsPerInch() / 160);
}
} // namespace

void MAXAdsController::InitializeBannerAds()
{
    using Hub = ZKAdsEvent::Banner;
    auto& sdk = Sdk().Banner();
    sdk.Loaded.Add(*this, [this](const MediatedAd&) {
        m_isBannerLoaded = true;
        m_countRetryBanner = 0;
        // A fill can arrive long after the request, so the view follows the current wish and not
        // the one at load time.
        m_allowBannerShow ? ShowBanner() : HideBanner();
    });
    const auto onLoadFailed = [this](const MediationError&) {
        // Without this flag the retry would find the position unchanged in LoadBanner and do
        // nothing.
        m_isBannerFailedLoad = true;
        DelayedCall(*this, RetryDelay(++m_countRetryBanner), [this] { LoadBanner(); });
    };
    sdk.LoadFailed.Add(*this, OnMainThread(*this, onLoadFailed));
    sdk.Clicked.Add(*this, [](const MediatedAd& ad) { Hub::OnAdClicked(ToAdInfo(ad)); });
    sdk.RevenuePaid.Add(*this, [](const MediatedAd& ad) { ZKAdsEvent::ReportPaid<Hub>(ToImpression(ad)); });

    LoadBanner();
}

// The position is stored even before the SDK has started, for the first LoadBanner to use. Asking
// again for the current position leaves the view alone.
void MAXAdsController::UpdateBannerOption(int bannerPos)
{
    m_targetBannerPos = bannerPos;
    if (bannerPos == BANNER_NONE)
        DestroyMAXBanner();
    else if (bannerPos != m_currentBannerPos)
        LoadBanner();
}

void MAXAdsController::LoadBanner()
{
    if (!m_isInitCompleted || m_targetBannerPos == BANNER_NONE || m_bannerID.empty())
        return;
    if (m_currentBannerPos == m_targetBannerPos && !m_isBannerFailedLoad)
        return;
    // Comes before the assignments below, because it resets m_currentBannerPos to NO_BANNER_VIEW.
    DestroyMAXBanner();
    m_currentBannerPos = m_targetBannerPos;
    m_isBannerFailedLoad = false;

    auto& sdk = Sdk().Banner();
    sdk.Create(m_bannerID, BannerAnchor(m_currentBannerPos));
    sdk.SetExtraParameter(m_bannerID, "adaptive_banner", "true");
    sdk.SetBackgroundColor(m_bannerID, COLOR_BANNER);
    CalculateBannerHeight();
}

void MAXAdsController::ShowBanner()
{
    // Recorded before the start is tested, so an early call takes effect once the banner has
    // loaded.
    m_allowBannerShow = true;
    if (!m_isInitCompleted)
        return;
    if (IsAdmobBannerInUse())
    {
        HideMAXBanner(); // it may have filled in while the other unit was starting
        m_admobBanner->Show();
    }
    else if (m_isBannerLoaded)
        Sdk().Banner().Show(m_bannerID);
    else
        LoadBanner();
}

void MAXAdsController::HideBanner()
{
    m_allowBannerShow = false;
    // Both units are hidden whichever is in use, since the choice may have changed since one was
    // shown.
    m_admobBanner->Hide();
    HideMAXBanner();
}

int MAXAdsController::GetBannerHeight()
{
    if (!m_wasCalculateBannerHeight)
        CalculateBannerHeight();
    return m_bannerHeight;
}

void MAXAdsController::HideMAXBanner()
{
    if (m_isInitCompleted && !m_bannerID.empty())
        Sdk().Banner().Hide(m_bannerID);
}

void MAXAdsController::DestroyMAXBanner()
{
    if (m_isInitCompleted && !m_bannerID.empty())
        Sdk().Banner().Destroy(m_bannerID);
    // Reset even when there was nothing to destroy, so the next LoadBanner starts from a clear
    // state.
    m_currentBannerPos = NO_BANNER_VIEW;
    m_isBannerLoaded = false;
}

void MAXAdsController::CalculateBannerHeight()
{
    int points = static_cast<int>(Sdk().AdaptiveBannerHeight());
    // With no adaptive height, a phone at 480 dpi gets 50 points, or 150 pixels, and a tablet at
    // 320 dpi gets 90 points, or 180 pixels.
    if (points == 0)
        points = Sdk().IsTablet() ? BANNER_HEIGHT_TABLET_DP : BANNER_HEIGHT_DP;
    m_bannerHeight = ToPixels(points);
    m_wasCalculateBannerHeight = true;
}

void MAXAdsController::InitializeMRec(const ZKAdViewConfiguration& adViewConfiguration, bool manualRefresh)
{
    auto& sdk = Sdk().MRec();
    sdk.Loaded.Remove(*this);
    sdk.RevenuePaid.Remove(*this); // or a second call would report every impression twice
    sdk.Loaded.Add(*this, [this](const MediatedAd&) { m_isMRECLoaded = true; });
    sdk.RevenuePaid.Add(*this, [](const MediatedAd& ad) { ZKAdsEvent::OnAdPaid(ToImpression(ad)); });

    // Before the start, the creation waits for OnInitCompleted. The configuration is captured by
    // value because the caller's object may be gone by then.
    if (m_isInitCompleted)
        CreateMRec(adViewConfiguration, manualRefresh);
    else
        OnInitCompleted.Add(*this, [=, this] { CreateMRec(adViewConfiguration, manualRefresh); });
}

void MAXAdsController::CreateMRec(const ZKAdViewConfiguration& adViewConfiguration, bool manualRefresh)
{
    if (m_MRECsID.empty())
        return;
    // A new view has no ad yet, so LoadMRec does nothing until its first fill.
    m_isMRECLoaded = false;
    Sdk().MRec().Create(m_MRECsID, adViewConfiguration.ToMaxAdViewConfiguration());
    if (manualRefresh)
        Sdk().MRec().StopAutoRefresh(m_MRECsID);
    m_MRECHeight = ToPixels(MREC_HEIGHT);
}

void MAXAdsController::LoadMRec()
{
    // Taking the flag allows one request for each filled ad: a second call before the next fill
    // does nothing.
    if (std::exchange(m_isMRECLoaded, false))
        Sdk().MRec().Load(m_MRECsID);
}

void MAXAdsController::ShowMRec()
{
    // A call before the start is dropped, not remembered as it is for the banner.
    if (m_isInitCompleted)
        Sdk().MRec().Show(m_MRECsID);
}

void MAXAdsController::HideMRec()
{
    if (m_isInitCompleted)
        Sdk().MRec().Hide(m_MRECsID);
}
} // namespace Zendrik
