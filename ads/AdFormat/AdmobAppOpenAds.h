// The direct network's app-open unit. An ad is good for four hours, then it gives way to a fresh one; it shows when
// asked and when the game returns to the front.
#pragma once

#include "ads/AdFormat/ZKAdFormat.h"
#include "engine/Core/DateTime.h"
#include "services/Ads/DirectAdsSdk.h"

namespace Zendrik::Ads
{
class AdmobAppOpenAds final : public ZKAdFormat
{
public:
    using ZKAdFormat::Initialize;
    void Initialize(const std::string& id) override;
    bool IsAvailable() const override;
    void Show() override;

private:
    static constexpr std::chrono::hours SHELF_LIFE{4};

    void InitializeAppOpenAds();
    void HandleAppOpenAdsLoad(std::shared_ptr<Services::DirectAppOpenAd> ad, const Services::AdFailure& error);
    void OnAppStateChanged(Services::AppState state);
    Task IEShowAppOpen();
    Task IEWaitLoadAppOpen(float second);

    void AppOpenOnAdOpening();
    void AppOpenClicked();
    void AppOpenOnAdClosed();
    void AppOpenOnAdFailedToShow(const std::string& error);
    void AppOpenOnPaidEvent(const Services::PaidValue& value);

    bool IsExpired() const;
    void DestroyAppOpen() { m_appOpenAds.reset(); }
    ZKAdError GoogleErrorToAdError(const std::string& error) const { return {m_adID, error}; }

    std::shared_ptr<Services::DirectAppOpenAd> m_appOpenAds;
    UtcTime m_loadTimeAppOpen;
    bool m_isAppOpenLoading = false;
};
} // namespace Zendrik::Ads
