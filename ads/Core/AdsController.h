// What the policy asks of an ads back end. By itself it does nothing and has no ads.
// The order is InitializeConsent, SetupSetting once, then UpdateSetting as often as needed.
#pragma once

#include "ads/AdFormat/ZKAdFormat.h"
#include "ads/Core/ZKAdViewConfiguration.h"
#include "engine/Core/Callback.h"
#include "engine/Core/ClassWide.h"

#include <optional>

namespace Zendrik
{
struct ZKAdsSettings;
}

namespace Zendrik::Ads
{
class AdsController : public Component
{
public:
    virtual void InitializeConsent(Action /*onConsentCompleted*/, Action /*onConsentShowing*/,
                                   bool /*manualConsentCheck*/)
    {
    }
    virtual void RequestConsentInformation(Action /*showingForm*/, Action /*requestCompleted*/) {}
    virtual void SetupSetting(const ZKAdsSettings&, int /*bannerPos*/, bool /*appOpenEnable*/,
                              bool /*loadInterstitialBackup*/, bool /*useBannerAdmob*/)
    {
    }
    virtual void UpdateSetting(int /*bannerPos*/, bool /*appOpenEnable*/, bool /*useAdmobBanner*/) {}
    virtual void HandleAdPaidEvent() {}

    virtual bool IsInterstitialAdsLoaded() const { return m_isInterstitialLoaded; }
    virtual void ShowInterstitialAds() {}
    virtual void RequestInterstitialAds() {}
    virtual void UpdateInterstitialConfig(bool /*isLoadBackupID*/) {}

    virtual bool IsRewardedVideoLoaded() const { return m_isRewardedLoaded; }
    virtual void ShowRewardedVideo(Action /*showSuccess*/, Action /*showFailed*/) {}

    virtual void ChangeAdsSegment(std::string_view /*newABSegment*/) {}
    virtual void UpdateAppOpenSetting(bool /*enable*/) {}

    // Until the SDK has started, the operations on views only record the wish.
    virtual void UpdateBannerOption(int /*bannerPos*/) {}
    virtual void LoadBanner() {}
    virtual bool IsBannerLoaded() const { return m_isBannerLoaded; }
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual int GetBannerHeight() { return 0; }

    virtual void ShowAppOpen() {}
    virtual bool IsAppOpenAdsAvailable() const { return false; }

    virtual void InitializeMRec(const ZKAdViewConfiguration&, bool /*manualRefresh*/) {}
    virtual bool IsMRecLoaded() const { return m_isMRECLoaded; }
    virtual void LoadMRec() {}
    virtual void ShowMRec() {}
    virtual void HideMRec() {}
    virtual int GetMRecHeight() const { return 0; }

    virtual void LoadBannerCollapsible() {}
    virtual bool IsBannerCollapsibleLoaded() const { return false; }
    virtual bool IsBannerCollapsibleShowing() const { return false; }
    virtual void ShowBannerCollapsible() {}
    virtual void HideBannerCollapsible() {}
    virtual void DestroyBannerCollapsible() {}

protected:
    std::string m_interstitialAdsID;
    std::string m_rewardVideoID;
    std::string m_bannerID;
    std::string m_MRECsID;
    bool m_isAppOpenEnable = false;
    std::string m_appOpenID;
    std::string m_bannerCollapsibleID;
    std::string m_admobBannerID;
    int m_targetBannerPos = 0;
    int m_bannerHeight = 0; // pixels
    int m_MRECHeight = 0;   // pixels
    bool m_isUseBannerAdmob = false;

    // The SDK's start: none before it and after a failure, false while it is under way.
    static inline auto& m_isInit = ClassWide<std::optional<bool>>();
    bool m_isSetupConfig = false;
    bool m_isInitCompleted = false;

    bool m_allowLoadInterstitialBackup = false;
    bool m_isInterstitialLoaded = false;
    bool m_isRewardedLoaded = false;
    bool m_isBannerLoaded = false;
    bool m_isMRECLoaded = false;

    Handle<ZKAdFormat> m_appOpenAd;
    Handle<ZKAdFormat> m_bannerCollapsible;
    Handle<ZKAdFormat> m_admobBanner;
};
} // namespace Zendrik::Ads
