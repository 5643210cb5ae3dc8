// The ad mediation service. It knows an ad by its unit's id, and calls back on the main thread, never inside a call.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/Core/Color.h"
#include "services/Ads/AdViewPlacement.h"

#include <string>

namespace Services
{
struct MediatedAd
{
    int Serial = 0; // tells one loaded ad of a unit from the next
    std::string UnitID;
    std::string Format;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0; // US dollars
};

struct MediationError
{
    std::string UnitID;
    std::string CodeName;
};

// All the units of one format.
class MediatedFormat
{
public:
    virtual ~MediatedFormat() = default;

    virtual void Load(const std::string& unitID) = 0;
    virtual void Show(const std::string& unitID) = 0;

    Engine::Signal<const MediatedAd&> Loaded, Clicked, RevenuePaid;
    Engine::Signal<const MediationError&> LoadFailed;
};

class MediatedFullScreenAds : public MediatedFormat
{
public:
    virtual bool IsReady(const std::string& unitID) const = 0;

    Engine::Signal<const MediatedAd&> Displayed, Hidden, ReceivedReward;
    Engine::Signal<const MediationError&> DisplayFailed;
};

class MediatedAdViews : public MediatedFormat
{
public:
    // The view starts to load at once, and is hidden until Show.
    virtual void Create(const std::string& unitID, const AdViewPlacement& placement) = 0;
    virtual void SetExtraParameter(const std::string& unitID, std::string_view key, std::string_view value) = 0;
    virtual void SetBackgroundColor(const std::string& unitID, Engine::Color color) = 0;
    virtual void StopAutoRefresh(const std::string& unitID) = 0;
    virtual void Hide(const std::string& unitID) = 0;
    virtual void Destroy(const std::string& unitID) = 0;
};

class MediationSdk
{
public:
    virtual ~MediationSdk() = default;

    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void Initialize(std::function<void(bool succeeded)> done) = 0;

    virtual MediatedFullScreenAds& Interstitial() = 0;
    virtual MediatedFullScreenAds& Rewarded() = 0;
    virtual MediatedFullScreenAds& AppOpen() = 0;
    virtual MediatedAdViews& Banner() = 0;
    virtual MediatedAdViews& MRec() = 0;

    // Points, for a banner as wide as the screen; 0 when it is not known.
    virtual float AdaptiveBannerHeight() const = 0;
    virtual bool IsTablet() const = 0;
};
} // namespace Services
