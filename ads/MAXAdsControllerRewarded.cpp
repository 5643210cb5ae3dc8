// The rewarded unit. An ad succeeds when its reward comes before it is hidden or within a moment after, and fails
// otherwise; either way its outcome is reported once.
#include "ads/Core/OnMainThread.h"
#include "ads/Core/SdkRecords.h"
#include "ads/Core/ZKAdsEvent.h"
#include "ads/MAXAdsController.h"
#include "engine/Tween/Tween.h"

namespace Zendrik
{
using namespace Ads;
using Hub = ZKAdsEvent::Rewarded;
using Services::MediatedAd;
using Services::MediationError;

void MAXAdsController::InitializeRewardedAds()
{
    auto& sdk = Sdk().Rewarded();
    sdk.Loaded.Add(*this, [this](const MediatedAd& ad) {
        m_countRetryRewarded = 0;
        m_isLoadingRewarded = false;
        m_isRewardedLoaded = true;
        m_rewardedSerial = ad.Serial;
        Hub::OnAdRequestSuccess(ToAdInfo(ad));
    });
    const auto onLoadFailed = [this](const MediationError& error) {
        Hub::OnAdRequestFailed(ToAdError(error));
        m_isLoadingRewarded = false;
        DelayedCall(*this, RetryDelay(++m_countRetryRewarded), [this] { LoadRewardedAd(); });
    };
    sdk.LoadFailed.Add(*this, OnMainThread(*this, onLoadFailed));
    sdk.Displayed.Add(*this, [](const MediatedAd& ad) {
        Hub::OnAdShow(ToAdInfo(ad));
        ZKAdsEvent::Instance().IsShowingAds = true;
    });
    // The ad that failed is spent, so a fresh one is loaded.
    sdk.DisplayFailed.Add(*this, [this](const MediationError& error) {
        m_isRewardedLoaded = false;
        ReportRewardedOutcome();
        Hub::OnAdShowFailed(ToAdError(error));
        LoadRewardedAd();
    });
    sdk.ReceivedReward.Add(*this, [this](const MediatedAd& ad) { OnRewardReceived(ad); });
    sdk.Hidden.Add(*this, [this](const MediatedAd& ad) { OnRewardedHidden(ad); });
    sdk.RevenuePaid.Add(*this, [](const MediatedAd& ad) { ZKAdsEvent::ReportPaid<Hub>(ToImpression(ad)); });

    LoadRewardedAd();
}

void MAXAdsController::LoadRewardedAd()
{
    if (!m_isInitCompleted || m_isLoadingRewarded)
        return;
    m_isLoadingRewarded = true;
    Sdk().Rewarded().Load(m_rewardVideoID);
    Hub::OnAdRequest();
}

void MAXAdsController::ShowRewardedVideo(Action showSuccess, Action showFailed)
{
    if (m_shownSerial) // the ad on screen belongs to an earlier request
        return showFailed();
    m_shownSerial = m_rewardedSerial;
    m_showRewardVideoSuccess = std::move(showSuccess);
    m_showRewardVideoFailed = std::move(showFailed);
    m_isCompletedCloseRewardVideo = m_isCompletedReward = false;
    Sdk().Rewarded().Show(m_rewardVideoID);
}

void MAXAdsController::OnRewardReceived(const MediatedAd& ad)
{
    // A reward for an ad that has been reported as failed pays for nothing.
    if (m_shownSerial != ad.Serial)
        return;
    m_isCompletedReward = true;
    if (!m_isCompletedCloseRewardVideo)
        return;
    ReportRewardedOutcome();
    LoadRewardedAd();
}

void MAXAdsController::OnRewardedHidden(const MediatedAd& ad)
{
    m_isCompletedCloseRewardVideo = true;
    m_isRewardedLoaded = false;
    StartTask(HandleRewardedAd(ad.Serial));
    Hub::OnAdClosed(ToAdInfo(ad));
    ClearShowingFlagSoon();
}

Task MAXAdsController::HandleRewardedAd(int serial)
{
    constexpr double LATE_REWARD_GRACE = 0.1;
    co_await RealSeconds(LATE_REWARD_GRACE);
    if (m_shownSerial == serial)
        ReportRewardedOutcome();
    LoadRewardedAd();
}

void MAXAdsController::ReportRewardedOutcome()
{
    if (!std::exchange(m_shownSerial, std::nullopt))
        return;
    const Action success = std::exchange(m_showRewardVideoSuccess, nullptr);
    const Action failed = std::exchange(m_showRewardVideoFailed, nullptr);
    m_isCompletedReward ? success() : failed();
}
} // namespace Zendrik
