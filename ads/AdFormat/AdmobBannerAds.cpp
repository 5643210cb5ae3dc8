/*
 * Loads an adaptive banner one second after Initialize and shows it once loaded, if the game has
 * asked for it by then. The wish is kept apart from the view, so it outlives reloads and retries.
 */
#include "ads/AdFormat/AdmobBannerAds.h"

#include "engine/Core/Screen.h"

namespace Zendrik::Ads
{
void AdmobBannerAds::Initialize(const std::string& id, int targetPos)
{
    Identify(id, ZKAdsMediation::Admob, ZKAdsConfig::AD_FORMAT_BANNER);
    m_targetPosition = targetPos;
    m_isEnable = true;
    DelayedCall(*this, FIRST_LOAD_DELAY, [this] { Load(); });
}

void AdmobBannerAds::Load()
{
    using enum Services::Orientation;
    if (m_adID.empty() || m_targetPosition == BANNER_NONE)
        return;
    // The size is worked out while no height is known and then reused by later loads. A square
    // screen counts as landscape.
    if (m_bannerHeight == 0)
    {
        const Screen& screen = Use<Screen>();
        const auto orientation = screen.Height > screen.Width ? Portrait : Landscape;
        m_bannerAdSize = Use<Services::DirectAdsSdk>().AdaptiveBannerSize(orientation);
    }
    Request(m_bannerAdSize);
    m_bannerHeight = static_cast<int>(m_view->HeightInPixels());
}

void AdmobBannerAds::Show()
{
    m_allowBannerShow = true;
    AdmobBannerUnit::Show();
}

void AdmobBannerAds::Hide()
{
    m_allowBannerShow = false;
    AdmobBannerUnit::Hide();
}

void AdmobBannerAds::OnLoaded()
{
    if (m_allowBannerShow)
        Show();
}
} // namespace Zendrik::Ads
