// What the direct network's two banner units share: a view that each load replaces, hidden until it is shown, and its
// reports to the hub.
#pragma once

#include "ads/AdFormat/ZKAdFormat.h"
#include "ads/Core/OnMainThread.h"
#include "ads/Core/SdkRecords.h"
#include "ads/Core/ZKAdsEvent.h"
#include "engine/Tween/Tween.h"

namespace Zendrik::Ads
{
template <class Hub>
class AdmobBannerUnit : public ZKAdFormat
{
public:
    void Show() override
    {
        if (!m_isLoaded)
            return;
        m_view->Show();
        m_isShowing = true;
    }

    void Hide() override
    {
        if (std::exchange(m_isShowing, false))
            m_view->Hide();
    }

    void DestroyAds() override
    {
        m_view.reset();
        m_isLoaded = m_isShowing = false;
    }

protected:
    virtual void OnLoaded() {}

    void Request(Services::DirectAdSize size, const Services::DirectBannerView::Extras& extras = {})
    {
        DestroyAds();
        Hub::OnAdRequest();
        m_view = Use<Services::DirectAdsSdk>().CreateBannerView(m_adID, size, BannerAnchor(m_targetPosition));
        m_view->LoadAd(extras, {.LoadFailed = OnMainThread(*this, &AdmobBannerUnit::HandleLoadFailed),
                                .Loaded = OnMainThread(*this, &AdmobBannerUnit::HandleLoaded),
                                .ContentOpened = OnMainThread(*this, [this] { Hub::OnAdClicked(m_adInfo); }),
                                .Paid = OnMainThread(*this, &AdmobBannerUnit::HandlePaid),
                                .ContentClosed = OnMainThread(*this, [this] { Hub::OnAdClosed(m_adInfo); })});
        m_view->Hide(); // or it would be seen for the frame in which the news of its load is on its way
    }

    std::unique_ptr<Services::DirectBannerView> m_view;
    int m_targetPosition = BANNER_NONE;

private:
    void HandleLoaded()
    {
        if (!m_view) // destroyed while the news was on its way
            return;
        m_isLoaded = true;
        m_countRetry = 0;
        OnLoaded();
        Hub::OnAdRequestSuccess(m_adInfo);
    }

    void HandleLoadFailed(const std::string& message)
    {
        Hub::OnAdRequestFailed({m_adID, message});
        DelayedCall(*this, GetRetryTime(++m_countRetry), [this] { Load(); });
    }

    // Revenue counts as a banner's, whichever unit earned it.
    void HandlePaid(const Services::PaidValue& value)
    {
        ZKAdsEvent::ReportPaid<ZKAdsEvent::Banner>(ToImpression(m_adImpressionData, value));
    }
};
} // namespace Zendrik::Ads
