/*
 * Gives the ad records their text form.
 */
#include "ads/Core/ZKAdRecords.h"

#include <fmt/core.h>

namespace Zendrik::Ads
{
std::string_view ToString(ZKAdsMediation mediation)
{
    // Indexed by the enum's value, so the order must match ZKAdsMediation: LevelPlay is 2 and
    // takes the third name.
    constexpr std::string_view NAMES[] = {"Applovin", "Admob", "LevelPlay"};
    return NAMES[static_cast<int>(mediation)];
}

std::string ZKAdError::ToString() const
{
    return fmt::format("ID: {}\n Error by: {}", AdID, Message);
}

std::string ZKAdImpressionData::ToString() const
{
    // The Ads:: is needed, because the member ToString hides the free function of that name.
    return fmt::format("[AdInfo Mediation {}, ID: {}, networkName: {}, placement: {}, revenue: {}]",
                       Ads::ToString(Mediation), UnitName, NetworkName, Placement, Revenue);
}
} // namespace Zendrik::Ads
