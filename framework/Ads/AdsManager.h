// The game's one door to advertising. It decides when an ad may show; the controller on the same object shows it.
// A caller's actions run on a later frame, perhaps after its scene has gone: hand them over Guarded.
#pragma once

#include "engine/Core/Callback.h"
#include "framework/Namespace.h"
#include "framework/Singleton/SingletonMono.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Zendrik
{
struct RemoteConfigDataModel;

namespace Ads
{
class AdsController;
class ZKAdViewConfiguration;
} // namespace Ads

class AdsManager final : public SingletonMono<AdsManager>
{
public:
    static constexpr std::string_view UNLOCK_SONG = "unlock_song";
    static constexpr std::string_view TF_CONTINUE = "tf_continue";
    static constexpr std::string_view UNLOCK_CAT = "unlock_cat";
    static constexpr std::string_view COIN_REWARD_HOME = "coin_reward_ads";
    static constexpr std::string_view NEXT_SONG = "next_song";
    static constexpr std::string_view ADD_MORE_NEWCHARACTER_PROGRESS = "add_more_new_character_progress";
    static constexpr std::string_view UNLOCK_NEW_CHARACTER = "unlock_new_character";
    static constexpr std::string_view ADD_MORE_LIFE = "add_more_life";
    static constexpr std::string_view X2_DAILY_REWARD = "x2_daily_reward";

    static constexpr std::string_view REWARDED = "rewarded"; // an interstitial in place of a missing rewarded ad
    static constexpr std::string_view INTER_DEFAULT = "default";
    static constexpr std::string_view PATH_MREC_FULLSCREEN = "Ads/Ads_MRec_FullScreen";
    static constexpr float STEP_TIME_WAIT = 0.2f;

    static inline auto& CurrentAdsController = ClassWide<Handle<Ads::AdsController>>();

    int CountGamePlayAds = 0; // results reached since the last interstitial
    std::string CurrentSongAdsName = "default";

    void InitConsent(bool manualConsentCheck);
    void SetupConfig(const RemoteConfigDataModel& remoteConfigData);
    void SetupConfig(); // with the default values

    bool IsInitSDKSuccess() const { return m_isInitSDKSuccess; }
    bool IsConsentCompleted() const { return m_isConsentCompleted; }
    bool IsConsentShowing() const { return m_isConsentShowing; }
    bool IsAdsAvailable() const;
    bool IsNetworkNotAvailable() const;

    bool IsInterstitialAdsLoaded() const;
    bool IsEnoughTimeShowInterstitial();

    // Whether an ad is being shown. `onAdAction` runs when it has closed.
    bool ShowInterstitialAds(bool forceShowAds = false, std::string_view placement = {}, Action onAdAction = {});

    // Passes every gate, if an ad is loaded.
    bool InterstitialForceShow(Action onClose, std::string_view placement, bool useBreakAdsScreen, float timeDelayShow,
                               float timeCountdownShow, bool isDisplayCountdown);

    // Exactly one of the two actions runs. Either may be empty.
    void ViewRewardedVideo(Action viewAdsSuccess, Action viewAdsFailure, std::string_view placement,
                           bool showAdsNotAvailable = true);
    bool HasVideoRewawrded() const;

    bool IsBannerAvailable() const;
    int GetBannerHeight() const; // pixels
    void ShowBanner();
    void HideBanner();

    bool IsBannerCollapsibleAvailable() const;
    bool IsBannerCollapsibleShowing() const;
    void LoadBannerCollapsible();
    void ShowBannerCollapsible();
    void HideBannerCollapsible();
    void DestroyBannerCollapsible();

    void InitializeMRec(const Ads::ZKAdViewConfiguration& adViewConfiguration, bool manualRefresh);
    bool IsMRecLoaded() const;
    int GetMRecHeight() const; // pixels
    void ShowMRec();
    void HideMRec();
    void ManualRefreshMRec();
    void ShowMRecFullScreen(Action onAdsClose);

    bool IsAppOpenAdsLoaded() const { return m_isAppOpenAdsLoaded; }
    void ShowAppOpenAds();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAdsStatusChange();

    // The controller, attached on first need.
    Ads::AdsController& DetectAdsMediation() const;
    const RemoteConfigDataModel& RemoteData() const;

    struct InterstitialPacing
    {
        int CountGamePlayAds = 0;
        bool WasShowAsdFirstTime = false;
    };

    bool AreInterstitialCooldownsOver(bool forceShowAds) const;
    void PresentInterstitial(bool isFirstOfRunShown);
    void FollowInterstitials();
    void OnInterstitialClosed();
    void RunInterstitialCloseAction();

    // While any rewarded request waits: the hub counts each for as long as its wait lives.
    static bool IsWaitingForRewardedShow();
    Action AsRewardedOutcome(Action action);
    void PresentRewarded(Action success, Action failure);
    Task WaitToShowRewarded(Action success, Action failure, bool showAdsNotAvailable);
    void NoAdsToShow(const Action& showAdsSuccess, const Action& showAdsFailed, bool showAdsNotAvailable);

    void ReportInterstitials();
    void ReportRewardedAds();
    void ReportBanners();
    void ReportAppOpenAds();
    void ReportRevenue();
    void OnNextFrame(Action action);

    bool m_isInit = false;
    bool m_isAppOpenAdsLoaded = false;
    double m_countTimeInterstitialAds = 0; // game time at which the last interstitial closed
    double m_countTimeRewardedAds = 0;     // game time of the last rewarded outcome
    bool m_wasShowAsdFirstTime = false;
    std::shared_ptr<const RemoteConfigDataModel> m_remoteData;
    bool m_isRewardedLoadFailed = false;
    std::string m_rewardedPlacement;
    std::string m_interstitialPlacement;
    Action m_onAdsInterstitialClose;
    std::optional<InterstitialPacing> m_pacingBeforeInterstitial; // while an ad is asked for, neither seen nor failed
    bool m_isInitSDKSuccess = false;
    bool m_isConsentCompleted = false;
    bool m_isConsentShowing = false;
};
} // namespace Zendrik
