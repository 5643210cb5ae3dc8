// The records that the ads layer raises: an ad, a failure and a paid impression.
#pragma once

#include <string>
#include <string_view>

namespace Zendrik::Ads
{
// The values index the name table in ToString, so a new entry needs a name at the same place
// there.
enum class ZKAdsMediation
{
    Applovin,
    Admob,
    LevelPlay
};

std::string_view ToString(ZKAdsMediation mediation);

// ToAdInfo fills this by position. AdID and Format are both strings, so swapping them here would
// still compile and mix up the values.
struct ZKAdInfo
{
    ZKAdsMediation Mediation{};
    std::string AdID{};
    std::string Format{};
    double Revenue = 0;
    std::string Placement{};
};

// The const members let an error be copied but not assigned to.
struct ZKAdError
{
    const std::string AdID;
    const std::string Message;

    std::string ToString() const;
};

// A direct unit fills in the fixed fields once in Identify, and ToImpression adds revenue and
// currency to a copy for each payment.
struct ZKAdImpressionData
{
    ZKAdsMediation Mediation{};
    double Revenue = 0;
    std::string NetworkName{};
    std::string UnitName{};
    std::string Format{};
    std::string Currency{};
    std::string Placement{};

    std::string ToString() const;
};

struct ZKAdsConfig
{
    static constexpr char CURRENCY_USD[] = "USD";
    static constexpr char AD_FORMAT_BANNER[] = "BANNER";
    static constexpr char AD_FORMAT_INTERSTITIAL[] = "INTER";
    static constexpr char AD_FORMAT_REWARDED[] = "REWARDED";
    static constexpr char AD_FORMAT_APPOPEN[] = "APP_OPEN";
    static constexpr char AD_FORMAT_MREC[] = "MREC";
    static constexpr char AD_FORMAT_BANNER_COLLAPSIBLE[] = "BANNER_COLLAPSIBLE";
    static constexpr char AD_NETWORK_GOOGLE[] = "Google AdMob";
};
} // namespace Zendrik::Ads
