// The game's ads back end. It starts the mediation SDK, runs its interstitial, rewarded, banner and MREC units, then
// starts the direct network for the units beside it. Whatever the SDKs report is raised on the hub.
#pragma once

#include "ads/Core/AdsController.h"
#include "engine/Core/Services.h"
#include "services/Ads/MediationSdk.h"

namespace Zendrik
{
// Two gates hold the units back: m_isInitCompleted for mediation and m_isAdmobInitSuccess for the
// direct network, each combined with m_isSetupConfig. Banner wishes and settings that arrive
// earlier are stored and applied when the gate opens. Interstitial, rewarded and banner loads that
// fail are tried again after a delay that depends on the count of failures in a row.
class MAXAdsController final : public Ads::AdsController
{
public:
    void InitializeConsent(Action onConsentCompleted, Action onConsentShowing, bool manualConsentCheck) override;
    void SetupSetting(const ZKAdsSettings& adsSettings, int bannerPos, bool appOpenEnable, bool loadInterstitialBackup,
                      bool useBannerAdmob) override;
    void UpdateSetting(int bannerPos, bool appOpenEnable, bool useAdmobBanner) override;
    bool CanRequestAds() const;

    void InitializeInterstitialAds();
    // A held backup counts only while the settings allow it, so this answer can change without any
    // ad being loaded or shown.
    bool IsInterstitialAdsLoaded() const override { return m_interstitial.IsHeld || IsBackupReady(); }
    void ShowInterstitialAds() override;
    void RequestInterstitialAds() override { Request(m_interstitial); }
    void UpdateInterstitialConfig(bool isLoadBackupID) override;

    // Exactly one of the two actions is run.
    void ShowRewardedVideo(Action showSuccess, Action showFailed) override;

    void InitializeBannerAds();
    void UpdateBannerOption(int bannerPos) override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    int GetBannerHeight() override;

    void InitializeMRec(const Ads::ZKAdViewConfiguration& adViewConfiguration, bool manualRefresh) override;
    void LoadMRec() override;
    void ShowMRec() override;
    void HideMRec() override;
    // In pixels, set when CreateMRec runs with a unit ID.
    int GetMRecHeight() const override { return m_MRECHeight; }

    void ShowAppOpen() override { m_appOpenAd->Show(); }
    bool IsAppOpenAdsAvailable() const override { return m_appOpenAd->IsAvailable(); }

    void LoadBannerCollapsible() override { m_bannerCollapsible->Load(); }
    bool IsBannerCollapsibleLoaded() const override { return m_bannerCollapsible->IsAvailable(); }
    bool IsBannerCollapsibleShowing() const override { return m_bannerCollapsible->IsShowing(); }
    void ShowBannerCollapsible() override { m_bannerCollapsible->Show(); }
    void HideBannerCollapsible() override { m_bannerCollapsible->Hide(); }
    void DestroyBannerCollapsible() override { m_bannerCollapsible->DestroyAds(); }

private:
    // Used, with the tablet height below, when the SDK reports an adaptive height of zero.
    static constexpr int BANNER_HEIGHT_DP = 50;
    static constexpr int BANNER_HEIGHT_TABLET_DP = 90;
    static constexpr int MREC_WIDTH = 300;
    // In density-independent points: on a 320 dpi screen it becomes 500 pixels.
    static constexpr int MREC_HEIGHT = 250;
    // Zero alpha, so the area around an adaptive banner stays see-through.
    static constexpr Color COLOR_BANNER{1, 1, 1, 0};
    // Held by m_currentBannerPos while there is no mediated view, so that the next real position
    // counts as a change and creates one.
    static constexpr int NO_BANNER_VIEW = -1;

    // IsLoading blocks a second request while one is running, IsHeld says that a loaded ad is
    // waiting, and CountRetry counts the failures since the last load.
    struct InterstitialUnit
    {
        bool IsLoading = false;
        bool IsHeld = false;
        int CountRetry = 0;
    };

    static Services::MediationSdk& Sdk() { return Use<Services::MediationSdk>(); }

    void Awake() override;
    void RunManualConsent();
    void CompleteConsent();
    void InitializeMAX();
    void OnMAXInitialized(bool succeeded);
    void CheckRequest();
    void CheckAdmobRequest();
    void ClearShowingFlagSoon();

    bool IsBackupReady() const { return m_interstitialBackup.IsHeld && m_allowLoadInterstitialBackup; }
    // Returns a reference to a member, so a delayed callback may keep it as long as the controller
    // lives.
    InterstitialUnit& InterstitialOf(const std::string& unitID);
    void Request(InterstitialUnit& unit);
    void RequestBackupSoon();

    void InitializeRewardedAds();
    void LoadRewardedAd();
    void OnRewardReceived(const Services::MediatedAd& ad);
    void OnRewardedHidden(const Services::MediatedAd& ad);
    Task HandleRewardedAd(int serial);
    void ReportRewardedOutcome();

    bool IsAdmobBannerInUse() const { return m_isUseBannerAdmob && m_admobBanner->IsEnable(); }
    void HideMAXBanner();
    void DestroyMAXBanner();
    void CalculateBannerHeight();
    void CreateMRec(const Ads::ZKAdViewConfiguration& adViewConfiguration, bool manualRefresh);

    bool m_isAppOpenMAX = false;
    bool m_isAdmobInitSuccess = false;
    Signal<> OnInitCompleted; // the SDK has started and the settings are in
    // Both consent actions may be empty and are tested before they are run.
    Action m_consentFormShowing;
    Action m_requestConsentCompleted;

    std::string m_interstitialBackupID;
    InterstitialUnit m_interstitial;
    InterstitialUnit m_interstitialBackup;

    bool m_isLoadingRewarded = false;
    int m_countRetryRewarded = 0;
    int m_rewardedSerial = 0; // of the ad that loaded last

    // The rewarded ad being shown, from the request until its outcome is reported.
    std::optional<int> m_shownSerial;
    // ReportRewardedOutcome empties both actions and m_shownSerial before it runs one, so a
    // callback that asks for another ad is neither refused nor has its new actions wiped.
    Action m_showRewardVideoSuccess;
    Action m_showRewardVideoFailed;
    // Once the ad is hidden, a reward that still arrives settles the outcome at once instead of
    // waiting for the delayed check.
    bool m_isCompletedCloseRewardVideo = false;
    bool m_isCompletedReward = false;

    bool m_wasCalculateBannerHeight = false;
    // The position of the mediated view that exists now; m_targetBannerPos is the one asked for.
    int m_currentBannerPos = NO_BANNER_VIEW;
    // The game's last wish, kept across loads: a banner that fills after HideBanner stays hidden,
    // and one that fills after ShowBanner appears.
    bool m_allowBannerShow = false;
    // Lets LoadBanner rebuild a view whose position has not changed.
    bool m_isBannerFailedLoad = false;
    int m_countRetryBanner = 0;
};
} // namespace Zendrik
