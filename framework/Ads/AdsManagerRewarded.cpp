// A rewarded request, from the button to its one outcome.
#include "ads/Core/AdsController.h"
#include "ads/Core/ZKAdsEvent.h"
#include "engine/Core/Time.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Localization/ScriptLocalization.h"
#include "framework/Manager/GameManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Loading/LoadingScreenManager.h"
#include "framework/UI/UIPopUpManager.h"

namespace Zendrik
{
namespace
{
constexpr double WAIT_LIMIT = 10; // real seconds, as long as the overlay stays, whatever the remote values say

std::string OrElse(std::string translation, std::string_view fallback)
{
    return translation.empty() ? std::string(fallback) : translation;
}
} // namespace

// Asks the mediation afresh on each call, so the answer can change between two calls, as the
// polling in WaitToShowRewarded relies on.
bool AdsManager::HasVideoRewawrded() const
{
    return DetectAdsMediation().IsRewardedVideoLoaded();
}

// Both actions are wrapped first, so each path below, even an immediate success, reaches the
// caller in a later frame and never before this method returns.
void AdsManager::ViewRewardedVideo(Action viewAdsSuccess, Action viewAdsFailure, std::string_view placement,
                                   bool showAdsNotAvailable)
{
    m_rewardedPlacement = placement;
    const Action success = AsRewardedOutcome(std::move(viewAdsSuccess));
    const Action failure = AsRewardedOutcome(std::move(viewAdsFailure));

    // With ads switched off the player gets the reward without watching anything.
    if (!IsAdsAvailable())
        return success();
    // A video that is already loaded is shown even offline. Without one, waiting offline is
    // pointless, and the empty success action keeps NoAdsToShow from granting the skip reward.
    if (!HasVideoRewawrded() && IsNetworkNotAvailable())
        return NoAdsToShow({}, failure, showAdsNotAvailable);

    LoadingScreenManager::Instance().Show(LoadingScreenType::Default);
    if (HasVideoRewawrded())
        PresentRewarded(success, failure);
    else
        StartRoutine(WaitToShowRewarded(success, failure, showAdsNotAvailable));
}

// The caller's action never runs inside an SDK's callback.
Action AdsManager::AsRewardedOutcome(Action action)
{
    // The outcome uses this when it is invoked, so the manager must still be alive then. An empty
    // action is allowed: the overlay closes and the time is stored all the same.
    return [this, action = std::move(action)] {
        OnNextFrame([this, action] {
            LoadingScreenManager::Instance().Close();
            if (action)
                action();
            m_countTimeRewardedAds = Time::Now();
        });
    };
}

void AdsManager::PresentRewarded(Action success, Action failure)
{
    SoundManager::Instance().IOSPauseMusicBackground();
    DetectAdsMediation().ShowRewardedVideo(std::move(success), std::move(failure));
    // Counts shows that were requested, not videos watched to the end.
    TrackingManager::Instance().LogEventAccumulated(TrackingEventName::ADS_REWARDED_SHOW_READY);
}

bool AdsManager::IsWaitingForRewardedShow()
{
    return Ads::ZKAdsEvent::Instance().IsWaitingToShowAds();
}

// Polls until a video is loaded, a load fails or time runs out. The actions are taken by value
// because the coroutine outlives the call that started it.
Task AdsManager::WaitToShowRewarded(Action success, Action failure, bool showAdsNotAvailable)
{
    PostEvent(*this, ZKEventID::AdsStartWaitToShow);
    // A failure left from an earlier load would otherwise end this wait at its first check.
    m_isRewardedLoadFailed = false;
    // A named local lives in the coroutine frame across every co_await, until the routine ends.
    const Ads::ZKAdsEvent::WaitingToShow waiting;
    const float maximumWait = RemoteData().RewardedAdsTimeWaitLoad;
    const bool keepLoading = RemoteData().RewardedAdsKeepLoading;
    const double start = Time::RealNow();

    // The count adds up nominal steps, while the limit is measured on the real clock. With a step
    // of 0.5 and a maximum of 3, the check at 3.0 still waits and the one at 3.5 gives up.
    for (float count = STEP_TIME_WAIT;; count += STEP_TIME_WAIT)
    {
        co_await RealSeconds(STEP_TIME_WAIT);
        // Tested before the failure and the time, so a video that arrives in the last step is
        // still shown.
        if (HasVideoRewawrded())
        {
            PresentRewarded(success, failure);
            break;
        }
        const bool isOutOfTime = Time::RealNow() - start >= WAIT_LIMIT || (!keepLoading && count > maximumWait);
        // The exchange stands first so that the flag is cleared even when time has run out as
        // well.
        if (std::exchange(m_isRewardedLoadFailed, false) || isOutOfTime)
        {
            NoAdsToShow(success, failure, showAdsNotAvailable);
            LoadingScreenManager::Instance().Close();
            break;
        }
    }
    PostEvent(*this, ZKEventID::AdsWaitCompleted);
}

void AdsManager::NoAdsToShow(const Action& showAdsSuccess, const Action& showAdsFailed, bool showAdsNotAvailable)
{
    // An empty success action means that skipping is not allowed for this request, whatever the
    // configuration says.
    if (showAdsSuccess && GameManager::Instance().RemoteConfigData().RewardedCanSkip)
    {
        // The interstitial is a bonus: the reward is granted whether or not one was loaded.
        if (IsInterstitialAdsLoaded())
            ShowInterstitialAds(false, REWARDED);
        return showAdsSuccess();
    }

    // The wrapped action only schedules the caller's failure for the next frame, so the event and
    // the popup below come first.
    showAdsFailed();
    TrackingManager::Instance().LogEventAccumulated(TrackingEventName::ADS_REWARDED_SHOW_NOT_READY);

    // The scene that asked may have given way to one without popups.
    UIPopUpManager* popups = UIPopUpManager::TryInstance();
    if (!showAdsNotAvailable || !popups)
        return;
    popups->CreateNotificationPopUp(OrElse(ScriptLocalization::FAILED(), "Failed"),
                                    IsNetworkNotAvailable()
                                        ? "No network available, please connect to the network and try again!"
                                        : OrElse(ScriptLocalization::NO_ADS_AVAILABLE(), "No ads available"));
}
} // namespace Zendrik
