// The two rules that every ad unit shares: where a banner goes, and when a failed load is tried again.
#pragma once

#include "services/Ads/AdViewPlacement.h"

#include <algorithm>

namespace Zendrik::Ads
{
// Values of the remote key BannerPosition. Any other is the top.
inline constexpr int BANNER_NONE = 0;
inline constexpr int BANNER_BOTTOM = 1;

constexpr Services::AdAnchor BannerAnchor(int bannerPosition)
{
    return bannerPosition == BANNER_BOTTOM ? Services::AdAnchor::BottomCenter : Services::AdAnchor::TopCenter;
}

// Seconds of game time: 2, 4, 8, ... 64, 64.
constexpr float RetryDelay(int failuresInARow)
{
    return static_cast<float>(1 << std::min(failuresInARow, 6));
}
} // namespace Zendrik::Ads
