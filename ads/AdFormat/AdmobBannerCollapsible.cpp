/*
 * Requests a standard-size banner with the collapsible extra; once loaded it stays hidden until
 * Show.
 */
#include "ads/AdFormat/AdmobBannerCollapsible.h"

namespace Zendrik::Ads
{
void AdmobBannerCollapsible::Initialize(const std::string& id, int targetPos)
{
    Identify(id, ZKAdsMediation::Admob, ZKAdsConfig::AD_FORMAT_BANNER);
    // Only the ad record gets the collapsible format; the impression record keeps BANNER, in line
    // with HandlePaid.
    m_adInfo.Format = ZKAdsConfig::AD_FORMAT_BANNER_COLLAPSIBLE;
    m_targetPosition = targetPos;
}

void AdmobBannerCollapsible::Load()
{
    if (m_adID.empty() || m_targetPosition != BANNER_BOTTOM)
        return;
    Request(Services::STANDARD_BANNER, {{COLLAPSIBLE, AD_POSITION_BOTTOM}});
}
} // namespace Zendrik::Ads
