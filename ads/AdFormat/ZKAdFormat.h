// Base of a self-contained ad unit: one format of one network, with its own id and its own round of loads and retries.
#pragma once

#include "ads/Core/AdRules.h"
#include "ads/Core/ZKAdRecords.h"
#include "engine/Scene/Component.h"
#include "framework/Namespace.h"

namespace Zendrik::Ads
{
class ZKAdFormat : public Component
{
public:
    virtual void Initialize(const std::string& /*id*/) {}
    virtual void Initialize(const std::string& /*id*/, int /*targetPos*/) {}
    virtual bool IsAvailable() const { return m_isLoaded; }
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Load() {}
    virtual void DestroyAds() {}
    virtual void UpdateEnable(bool isEnable) { m_isEnable = isEnable; }
    virtual float GetRetryTime(int retryCount) const { return RetryDelay(retryCount); }

    bool IsEnable() const { return m_isEnable; }
    bool IsShowing() const { return m_isShowing; }

protected:
    ZKAdFormat() = default;

    // Takes the id, and fills in what the unit's records always say.
    void Identify(const std::string& id, ZKAdsMediation mediation, const std::string& format)
    {
        m_adID = id;
        m_adInfo = {.Mediation = mediation, .AdID = id, .Format = format};
        m_adImpressionData = {.Mediation = mediation, .UnitName = id, .Format = format};
        if (mediation == ZKAdsMediation::Admob)
            m_adImpressionData.NetworkName = ZKAdsConfig::AD_NETWORK_GOOGLE;
    }

    std::string m_adID;
    bool m_isEnable = false;
    ZKAdInfo m_adInfo;
    ZKAdImpressionData m_adImpressionData;
    bool m_isLoaded = false;
    bool m_isShowing = false;
    int m_countRetry = 0; // failed loads in a row
};
} // namespace Zendrik::Ads
