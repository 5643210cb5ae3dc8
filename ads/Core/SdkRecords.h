// Turns what the SDKs report into the ads layer's own records.
#pragma once

#include "ads/Core/ZKAdRecords.h"
#include "services/Ads/DirectAdsSdk.h"
#include "services/Ads/MediationSdk.h"

namespace Zendrik::Ads
{
// The mediation service names no currency: it has only the one.
inline constexpr auto REVENUE_CURRENCY = ZKAdsConfig::CURRENCY_USD;

inline ZKAdInfo ToAdInfo(const Services::MediatedAd& ad)
{
    return {ZKAdsMediation::Applovin, ad.UnitID, ad.Format, ad.Revenue, ad.Placement};
}

inline ZKAdError ToAdError(const Services::MediationError& error)
{
    return {error.UnitID, error.CodeName};
}

inline ZKAdImpressionData ToImpression(const Services::MediatedAd& ad)
{
    return {.Mediation = ZKAdsMediation::Applovin,
            .Revenue = ad.Revenue,
            .NetworkName = ad.NetworkName,
            .UnitName = ad.UnitID,
            .Format = ad.Format,
            .Currency = REVENUE_CURRENCY,
            .Placement = ad.Placement};
}

inline ZKAdImpressionData ToImpression(ZKAdImpressionData unit, const Services::PaidValue& value)
{
    unit.Revenue = static_cast<float>(value.Micros) / 1e6f;
    unit.Currency = value.CurrencyCode;
    return unit;
}
} // namespace Zendrik::Ads
