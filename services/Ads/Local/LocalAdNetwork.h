// The ad network behind both stand-in SDKs. It serves the house ads of assets/Ads/HouseAds.json in turn, takes a moment
// over everything, and fails as Ads.Outcome says. A service.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/Core/Services.h"
#include "engine/Render/Sprite.h"
#include "services/Ads/Local/FullScreenAd.h"
#include "services/Ads/Local/LocalAdSettings.h"

#include <optional>

namespace Services
{
// The name of what went wrong, if anything did.
using AdTrouble = std::optional<std::string>;

struct FullScreenEvents
{
    Engine::Action Displayed;
    std::function<void(std::string error)> Failed;
    Engine::Action Clicked;
    Engine::Action Rewarded;
    Engine::Action Closed;
};

class LocalAdNetwork final : public Engine::Tracked
{
public:
    static constexpr char NAME[] = "House";

    LocalAdNetwork();
    ~LocalAdNetwork();

    LocalAdSettings Settings;
    std::function<Engine::SpriteRef(int catID)> CatPortrait;

    // In real time, and never before this call has returned. Nothing is called once `owner` is gone.
    static void After(const Engine::Tracked& owner, float seconds, Engine::Action action);

    void Load(const Engine::Tracked& owner, std::function<void(const AdTrouble&)> done) const;
    const HouseAd& NextAd();
    double RevenueOf(const std::string& format) const;

    // Each of the events comes after the call, or the touch, that caused it.
    void Present(FullScreenKind kind, FullScreenEvents events);

    // The ad that covers the screen now, or null.
    FullScreenAd* Covering() const;

private:
    Engine::Action Deferred(Engine::Action action, float seconds = 0) const;

    std::vector<HouseAd> m_ads;
    std::size_t m_servedCount = 0;
    Engine::Handle<FullScreenAd> m_fullScreenAd;
};
} // namespace Services
