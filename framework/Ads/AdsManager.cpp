// Start-up, configuration and the app-open ad.
#include "framework/Ads/AdsManager.h"

#include "ads/Core/ZKAdsEvent.h"
#include "ads/Core/ZKAdsSettings.h"
#include "ads/MAXAdsController.h"
#include "engine/Core/Device.h"
#include "engine/Tasks/MainThreadQueue.h"
#include "framework/GameConfig/RemoteConfigDataModel.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/Observer/EventDispatcher.h"

namespace Zendrik
{
using namespace Ads;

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
    // A class-wide flag, so ad code can read the status without this manager. It is refreshed only
    // when the status event arrives.
    ZKAds::IsAdsOff = !IsAdsAvailable();
}

AdsController& AdsManager::DetectAdsMediation() const
{
    // The handle is class-wide, which is why a const method can fill it. A controller is added
    // only while the handle is empty, and later calls return the same one.
    if (!CurrentAdsController)
        CurrentAdsController = Object().Add<MAXAdsController>();
    return *CurrentAdsController;
}

const RemoteConfigDataModel& AdsManager::RemoteData() const
{
    // Static, so the returned reference stays valid. It stands in until SetupConfig has stored a
    // configuration.
    static const RemoteConfigDataModel DEFAULTS;
    return m_remoteData ? *m_remoteData : DEFAULTS;
}

void AdsManager::OnNextFrame(Action action)
{
    // Guarded ties the queued action to this object, which may be gone by the time the queue runs
    // it.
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
    // A copy is kept, so the caller's object need not outlive the call. The gates for
    // interstitials read this copy, so a later call changes their limits at once.
    m_remoteData = std::make_shared<RemoteConfigDataModel>(remoteConfigData);
    const RemoteConfigDataModel& remote = *m_remoteData;
    AdsController& controller = DetectAdsMediation();
    // Only the first call goes past this point. A later one passes on three settings and leaves
    // InterstitialLoadBackup as first given. Without this return every subscription below would be
    // added again and each ad event reported twice.
    if (std::exchange(m_isInit, true))
        return controller.UpdateSetting(remote.BannerPosition, remote.AppOpenEnable, remote.UseBannerAdmob);

    controller.SetupSetting(*ZKAdsSettings::Instance(), remote.BannerPosition, remote.AppOpenEnable,
                            remote.InterstitialLoadBackup, remote.UseBannerAdmob);
    ZKAdsEvent::OnSDKInitializeSuccessEvent.Add(*this, [this] {
        m_isInitSDKSuccess = true;
        PostEvent(*this, ZKEventID::AdsSDKInitSuccess);
    });
    ReportInterstitials();
    // Works beside the reports on the same hub events: one side sends analytics, the other
    // restores the pacing after a failed show.
    FollowInterstitials();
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

void AdsManager::ShowAppOpenAds()
{
    // With ads switched off the call does nothing. Whether an ad is loaded is not checked here.
    if (IsAdsAvailable())
        DetectAdsMediation().ShowAppOpen();
}
} // namespace Zendrik
