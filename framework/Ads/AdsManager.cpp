// Start-up and configuration, and the ads that need no more than a switch: banners, the MREC and app-open ads.
#include "framework/Ads/AdsManager.h"

#include "ads/Core/ZKAdsEvent.h"
#include "ads/Core/ZKAdsSettings.h"
#include "ads/CustomAds/MAXMRecFullScreen.h"
#include "ads/MAXAdsController.h"
#include "engine/Core/Device.h"
#include "engine/Scene/Template.h"
#include "engine/Tasks/MainThreadQueue.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/Manager/GameManager.h"
#include "framework/Observer/EventDispatcher.h"

namespace Zendrik
{
using namespace Ads;

namespace
{
int BannerPosition()
{
    return GameManager::Instance().RemoteConfigData().BannerPosition;
}
} // namespace

void AdsManager::OnEnable()
{
    RegisterListener(*this, ZKEventID::AdsStatusChange, &AdsManager::OnAdsStatusChange);
}

void AdsManager::OnDisable()
{
    RemoveListener(*this, ZKEventID::AdsStatusChange, &AdsManager::OnAdsStatusChange);
}

void AdsManager::OnAdsStatusChange()
{
    DetectAdsMediation();
    ZKAds::IsAdsOff = !IsAdsAvailable();
}

AdsController& AdsManager::DetectAdsMediation() const
{
    if (!CurrentAdsController)
        CurrentAdsController = Object().Add<MAXAdsController>();
    return *CurrentAdsController;
}

const RemoteConfigDataModel& AdsManager::RemoteData() const
{
    static const RemoteConfigDataModel DEFAULTS;
    return m_remoteData ? *m_remoteData : DEFAULTS;
}

void AdsManager::OnNextFrame(Action action)
{
    Use<MainThreadQueue>().Enqueue(Guarded(*this, std::move(action)));
}

void AdsManager::InitConsent(bool manualConsentCheck)
{
    DetectAdsMediation().InitializeConsent([this] { m_isConsentCompleted = true; },
                                           [this] { m_isConsentShowing = true; }, manualConsentCheck);
}

void AdsManager::SetupConfig()
{
    SetupConfig(RemoteConfigDataModel());
}

void AdsManager::SetupConfig(const RemoteConfigDataModel& remoteConfigData)
{
    m_remoteData = std::make_shared<RemoteConfigDataModel>(remoteConfigData);
    const RemoteConfigDataModel& remote = *m_remoteData;
    AdsController& controller = DetectAdsMediation();
    if (std::exchange(m_isInit, true))
        return controller.UpdateSetting(remote.BannerPosition, remote.AppOpenEnable, remote.UseBannerAdmob);

    controller.SetupSetting(*ZKAdsSettings::Instance(), remote.BannerPosition, remote.AppOpenEnable,
                            remote.InterstitialLoadBackup, remote.UseBannerAdmob);
    ZKAdsEvent::OnSDKInitializeSuccessEvent.Add(*this, [this] {
        m_isInitSDKSuccess = true;
        PostEvent(*this, ZKEventID::AdsSDKInitSuccess);
    });
    ReportInterstitials();
    ReportRewardedAds();
    ReportBanners();
    ReportAppOpenAds();
    ReportRevenue();
}

bool AdsManager::IsAdsAvailable() const
{
    return !ZKGameConfig::Instance().IsSkipAds();
}

bool AdsManager::IsNetworkNotAvailable() const
{
    return !Use<Device>().IsInternetReachable;
}

bool AdsManager::IsBannerAvailable() const
{
    return BannerPosition() != BANNER_NONE;
}

int AdsManager::GetBannerHeight() const
{
    return IsAdsAvailable() ? DetectAdsMediation().GetBannerHeight() : 0;
}

void AdsManager::ShowBanner()
{
    if (IsAdsAvailable() && IsBannerAvailable())
        DetectAdsMediation().ShowBanner();
}

void AdsManager::HideBanner()
{
    DetectAdsMediation().HideBanner();
}

bool AdsManager::IsBannerCollapsibleAvailable() const
{
    return BannerPosition() == BANNER_BOTTOM && DetectAdsMediation().IsBannerCollapsibleLoaded();
}

bool AdsManager::IsBannerCollapsibleShowing() const
{
    return DetectAdsMediation().IsBannerCollapsibleShowing();
}

void AdsManager::LoadBannerCollapsible()
{
    DetectAdsMediation().LoadBannerCollapsible();
}

void AdsManager::ShowBannerCollapsible()
{
    if (IsAdsAvailable() && BannerPosition() == BANNER_BOTTOM)
        DetectAdsMediation().ShowBannerCollapsible();
}

void AdsManager::HideBannerCollapsible()
{
    DetectAdsMediation().HideBannerCollapsible();
}

void AdsManager::DestroyBannerCollapsible()
{
    DetectAdsMediation().DestroyBannerCollapsible();
}

void AdsManager::InitializeMRec(const ZKAdViewConfiguration& adViewConfiguration, bool manualRefresh)
{
    DetectAdsMediation().InitializeMRec(adViewConfiguration, manualRefresh);
}

bool AdsManager::IsMRecLoaded() const
{
    return DetectAdsMediation().IsMRecLoaded();
}

int AdsManager::GetMRecHeight() const
{
    return IsAdsAvailable() ? DetectAdsMediation().GetMRecHeight() : 0;
}

void AdsManager::ShowMRec()
{
    if (IsAdsAvailable() && IsBannerAvailable())
        DetectAdsMediation().ShowMRec();
}

void AdsManager::HideMRec()
{
    DetectAdsMediation().HideMRec();
}

void AdsManager::ManualRefreshMRec()
{
    DetectAdsMediation().LoadMRec();
}

void AdsManager::ShowMRecFullScreen(Action onAdsClose)
{
    GameObject& overlay = Template::Get(PATH_MREC_FULLSCREEN).Instantiate(Use<Scenes>().Root());
    overlay.Get<MAXMRecFullScreen>().SetupAds(std::move(onAdsClose));
}

void AdsManager::ShowAppOpenAds()
{
    if (IsAdsAvailable())
        DetectAdsMediation().ShowAppOpen();
}
} // namespace Zendrik
