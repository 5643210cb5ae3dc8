// When an interstitial may be shown. A refusal by a gate is silent; only a missing ad is reported.
#include "ads/Core/AdsController.h"
#include "ads/Core/ZKAdsEvent.h"
#include "engine/Core/Time.h"
#include "engine/Storage/Preferences.h"
#include "engine/Tween/Tween.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameConfig/RemoteConfigDataModel.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Loading/LoadingScreenManager.h"

namespace Zendrik
{
namespace
{
// True once on a device.
bool SpendFirstOpportunity()
{
    // The stored mark outlasts the run: the first call writes 1 and returns true, and later calls
    // return false, after a restart too.
    auto& preferences = Use<Preferences>();
    if (preferences.GetInt(ZKPlayerPrefsDefine::FIRST_TIME_JOINGAME_SHOW_ADS) != 0)
        return false;
    preferences.SetInt(ZKPlayerPrefsDefine::FIRST_TIME_JOINGAME_SHOW_ADS, 1);
    return true;
}
} // namespace

bool AdsManager::IsInterstitialAdsLoaded() const
{
    return DetectAdsMediation().IsInterstitialAdsLoaded();
}

bool AdsManager::IsEnoughTimeShowInterstitial()
{
    // The remote flag is tested first, so while it is true the first opportunity is not spent.
    // While it is false, the first call on a device spends it and answers false, even though the
    // caller only asked.
    if (!IsAdsAvailable() || (!RemoteData().IsFirstUserShowInterstitial && SpendFirstOpportunity()))
        return false;
    return AreInterstitialCooldownsOver(false);
}

bool AdsManager::ShowInterstitialAds(bool forceShowAds, std::string_view placement, Action onAdAction)
{
    m_onAdsInterstitialClose = std::move(onAdAction);
    m_interstitialPlacement = placement;

    // Here the opportunity is tested first, so it is spent even when the remote flag lets the ad
    // through.
    if (!IsAdsAvailable() || (SpendFirstOpportunity() && !RemoteData().IsFirstUserShowInterstitial))
        return false;
    if (!AreInterstitialCooldownsOver(forceShowAds))
        return false;
    // Checked after the gates, so the not-ready event counts only the times when an ad would
    // otherwise have been shown.
    if (!IsInterstitialAdsLoaded())
    {
        TrackingManager::Instance().LogEventAccumulated(TrackingEventName::ADS_INTERSTITIAL_SHOW_NOT_READY);
        return false;
    }
    PresentInterstitial(true);
    return true;
}

bool AdsManager::InterstitialForceShow(Action onClose, std::string_view placement, bool useBreakAdsScreen,
                                       float timeDelayShow, float timeCountdownShow, bool isDisplayCountdown)
{
    if (!IsInterstitialAdsLoaded())
        return false;

    // The placement is copied into a string, because the view may no longer be valid when the
    // delayed call runs.
    const auto show = [this, name = std::string(placement.empty() ? INTER_DEFAULT : placement)] {
        m_interstitialPlacement = name;
        // False leaves the first-ad mark as it is, so an ad forced this way does not end the
        // initial waiting rule of the cooldowns.
        PresentInterstitial(false);
    };
    if (useBreakAdsScreen)
    {
        LoadingScreenManager::Instance().Show(LoadingScreenType::BreakAds, std::move(onClose), timeCountdownShow,
                                              isDisplayCountdown);
        // Both times add up: a delay of 0.5 and a countdown of 3 show the ad after 3.5 seconds.
        // Real time keeps the wait going while game time is stopped.
        DelayedCall(*this, timeDelayShow + timeCountdownShow, show).UseRealTime();
    }
    else
        show();
    return true;
}

bool AdsManager::AreInterstitialCooldownsOver(bool forceShowAds) const
{
    const RemoteConfigDataModel& remote = RemoteData();
    const double sinceInterstitial = Time::Now() - m_countTimeInterstitialAds;
    const double sinceRewarded = Time::Now() - m_countTimeRewardedAds;

    // Until ShowInterstitialAds has presented an ad in this run, only this limit counts. With a
    // limit of 60, a request at game time 59 is refused even when forced.
    if (!m_wasShowAsdFirstTime)
        return sinceInterstitial >= remote.InterstitialFirstTimeShow;
    // With a maximum of 3, the third result since the last interstitial opens the gate, however
    // recent the last ad was.
    if (forceShowAds || CountGamePlayAds >= remote.InterstitialMaxTimePlay)
        return true;
    // Both waits must be over: with limits of 30 and 20 seconds, 40 since the interstitial but 10
    // since the rewarded ad is still a refusal.
    return sinceInterstitial >= remote.InterstitialTimeShow && sinceRewarded >= remote.RewardedTimeShow;
}

// Until the ad is seen its pacing can be taken back: one that fails to display holds no later one back.
void AdsManager::PresentInterstitial(bool isFirstOfRunShown)
{
    // Has to be taken before the next two lines change what it records.
    m_pacingBeforeInterstitial = InterstitialPacing{CountGamePlayAds, m_wasShowAsdFirstTime};
    CountGamePlayAds = 0;
    m_wasShowAsdFirstTime |= isFirstOfRunShown;
    SoundManager::Instance().IOSPauseMusicBackground();
    DetectAdsMediation().ShowInterstitialAds();
}

void AdsManager::FollowInterstitials()
{
    using Hub = Ads::ZKAdsEvent::Interstitial;
    // Once the ad is seen the pacing stands, and a later failure event finds nothing to restore.
    Hub::OnAdShowEvent.Add(*this, [this](const Ads::ZKAdInfo&) { m_pacingBeforeInterstitial.reset(); });
    // The game goes on as after a closed ad.
    Hub::OnAdShowFailedEvent.Add(*this, [this](const Ads::ZKAdError&) {
        // Taking the record out makes a second failure event harmless. For example, a count of 4
        // went to 0 when the ad was asked for and returns to 4 here.
        const auto before = std::exchange(m_pacingBeforeInterstitial, std::nullopt);
        if (!before)
            return;
        CountGamePlayAds = before->CountGamePlayAds;
        m_wasShowAsdFirstTime = before->WasShowAsdFirstTime;
        OnNextFrame([this] { RunInterstitialCloseAction(); });
    });
}

void AdsManager::OnInterstitialClosed()
{
    // The cooldown runs from the closing, so the time spent watching does not count towards it.
    m_countTimeInterstitialAds = Time::Now();
    auto& tracking = TrackingManager::Instance();
    if (m_interstitialPlacement.empty())
        tracking.LogEventAccumulated(TrackingEventName::ADS_INTERSTITIAL_CLOSED);
    else
        tracking.LogEventAccumulated(TrackingEventName::ADS_INTERSTITIAL_CLOSED,
                                     {TrackingEventParameterName::PLACEMENT, m_interstitialPlacement});
    // Comes last, because the action may ask for another ad and so replace the placement reported
    // above.
    RunInterstitialCloseAction();
}

void AdsManager::RunInterstitialCloseAction()
{
    // The member is emptied before the call, so the action runs once, and a new action stored
    // while it runs is not wiped out.
    if (const Action onClose = std::exchange(m_onAdsInterstitialClose, nullptr))
        onClose();
}
} // namespace Zendrik
