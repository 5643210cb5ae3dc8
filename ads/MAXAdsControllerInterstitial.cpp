// The main interstitial unit, and the backup unit that may serve the first ad of a launch.
#include "ads/Core/OnMainThread.h"
#include "ads/Core/SdkRecords.h"
#include "ads/Core/ZKAdsEvent.h"
#include "ads/MAXAdsController.h"
#include "engine/Tween/Tween.h"

namespace Zendrik
{
using namespace Ads;
using Hub = ZKAdsEvent::Interstitial;
using Services::MediatedAd;
using Services::MediationError;

// Both units share these listeners and are told apart by the unit ID in each report. The listeners
// go in before the first request, so that its result is not missed.
void MAXAdsController::InitializeInterstitialAds()
{
    auto& sdk = Sdk().Interstitial();
    sdk.Loaded.Add(*this, [this](const MediatedAd& ad) {
        // Replacing the whole record also clears IsLoading and the retry count.
        InterstitialOf(ad.UnitID) = {.IsHeld = true};
        Hub::OnAdRequestSuccess(ToAdInfo(ad));
    });
    const auto onLoadFailed = [this](const MediationError& error) {
        Hub::OnAdRequestFailed(ToAdError(error));
        InterstitialUnit& unit = InterstitialOf(error.UnitID);
        // Must be cleared before the retry, or Request would take the failed load for a running
        // one and return.
        unit.IsLoading = false;
        DelayedCall(*this, RetryDelay(++unit.CountRetry), [this, &unit] { Request(unit); });
    };
    sdk.LoadFailed.Add(*this, OnMainThread(*this, onLoadFailed));
    sdk.Displayed.Add(*this, [](const MediatedAd& ad) {
        Hub::OnAdShow(ToAdInfo(ad));
        ZKAdsEvent::Instance().IsShowingAds = true;
    });
    sdk.DisplayFailed.Add(*this, [this](const MediationError& error) {
        Hub::OnAdShowFailed(ToAdError(error));
        InterstitialOf(error.UnitID).IsHeld = false;
        // The next ad comes from the main unit even if the backup was the one that failed; the
        // same holds after an ad is hidden.
        RequestInterstitialAds();
    });
    sdk.Hidden.Add(*this, [this](const MediatedAd& ad) {
        Hub::OnAdClosed(ToAdInfo(ad));
        InterstitialOf(ad.UnitID).IsHeld = false;
        RequestInterstitialAds();
        ClearShowingFlagSoon();
    });
    sdk.RevenuePaid.Add(*this, [](const MediatedAd& ad) { ZKAdsEvent::ReportPaid<Hub>(ToImpression(ad)); });

    // Only one unit is requested at the start. With a backup, the main unit waits until the backup
    // ad has been hidden or has failed to show, unless the game requests it sooner.
    if (m_allowLoadInterstitialBackup && !m_interstitialBackupID.empty())
        RequestBackupSoon();
    else
        RequestInterstitialAds();
}

void MAXAdsController::ShowInterstitialAds()
{
    // When both units hold an ad, the backup goes first.
    if (IsInterstitialAdsLoaded())
        Sdk().Interstitial().Show(IsBackupReady() ? m_interstitialBackupID : m_interstitialAdsID);
}

void MAXAdsController::UpdateInterstitialConfig(bool isLoadBackupID)
{
    // Only a change from off to on asks for a backup. Before the start the flag is just stored,
    // and InitializeInterstitialAds reads it.
    const bool wasAllowed = std::exchange(m_allowLoadInterstitialBackup, isLoadBackupID);
    if (isLoadBackupID && !wasAllowed && m_isInitCompleted)
        RequestBackupSoon();
}

MAXAdsController::InterstitialUnit& MAXAdsController::InterstitialOf(const std::string& unitID)
{
    return unitID == m_interstitialAdsID ? m_interstitial : m_interstitialBackup;
}

void MAXAdsController::Request(InterstitialUnit& unit)
{
    if (!m_isInitCompleted || unit.IsLoading)
        return;
    unit.IsHeld = false;
    // Set before Load, so a result reported during that call is not overwritten.
    unit.IsLoading = true;
    Sdk().Interstitial().Load(&unit == &m_interstitial ? m_interstitialAdsID : m_interstitialBackupID);
    Hub::OnAdRequest();
}

void MAXAdsController::RequestBackupSoon()
{
    constexpr float DELAY = 1;
    if (!m_interstitialBackupID.empty())
        DelayedCall(*this, DELAY, [this] { Request(m_interstitialBackup); });
}
} // namespace Zendrik
