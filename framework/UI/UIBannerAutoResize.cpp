/*
 * Moves one edge of the board inwards by the height of the ad and gives the ad's own strip that
 * same height. Start does so by itself unless automatic resizing is off, taking the position from
 * the remote configuration; DoResizeBoard can also be called with a position of the caller's
 * choice.
 */
#include "framework/UI/UIBannerAutoResize.h"

#include "framework/Ads/AdsManager.h"
#include "framework/GameConfig/RemoteConfigDataModel.h"
#include "framework/Manager/GameManager.h"
#include "framework/UI/UIExtensions.h"

namespace Zendrik
{
namespace
{
constexpr int NO_BANNER = 0;
constexpr int TOP_BANNER = 2;
} // namespace

void UIBannerAutoResize::Start()
{
    if (m_isAutoResize)
        ResizeBoard();
}

void UIBannerAutoResize::ResizeBoard()
{
    DoResizeBoard(GameManager::Instance().RemoteConfigData().BannerPosition, m_isMREC);
    SetupTopOptional();
}

void UIBannerAutoResize::DoResizeBoard(int bannerPosition, bool isMrec)
{
    m_isMREC = isMrec;
    // The board keeps whatever offsets it has; an earlier shrinking is not undone.
    if (bannerPosition == NO_BANNER)
        return;

    const AdsManager& ads = AdsManager::Instance();
    // Dividing by the scale factor turns screen pixels into canvas units: 150 pixels at a factor
    // of 1.5 are 100 units.
    const float height = static_cast<float>(isMrec ? ads.GetMRecHeight() : ads.GetBannerHeight()) /
                         UIExtensions::GetScaleFactor(m_mainCanvas->Object().Get<CanvasScaler>());
    // Both corners are read so that the edge away from the ad stays as it is. The other is
    // assigned rather than added to, so repeated calls do not shrink the board further.
    Vec2 min = m_boardResizer->OffsetMin();
    Vec2 max = m_boardResizer->OffsetMax();
    if (bannerPosition == TOP_BANNER)
    {
        m_topAd->SizeDelta.y = height;
        max.y = -height;
    }
    else
    {
        m_bottomAd->SizeDelta.y = height;
        min.y = height;
    }
    m_boardResizer->SetOffsets(min, max);
}

void UIBannerAutoResize::SetupTopOptional()
{
    if (m_topSafeArea && !AdsManager::Instance().IsBannerAvailable())
        m_topSafeArea->SetActive(false);
}
} // namespace Zendrik
