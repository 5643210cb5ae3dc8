// A banner or a rectangle of the local network. It is seen while it has an ad and is not hidden, counts an impression
// when an ad is first seen, and loads the next after a while on screen.
#pragma once

#include "services/Ads/AdViewPlacement.h"
#include "services/Ads/Local/LocalAdNetwork.h"

#include "engine/Core/Color.h"

namespace Services
{
class LocalAdView final : public Engine::Tracked
{
public:
    static constexpr float BANNER_HEIGHT = 50; // points

    LocalAdView(const AdViewPlacement& placement, Engine::Vec2 size) : Size(size), m_placement(placement) {}
    ~LocalAdView();

    // These take effect with the next ad that is drawn.
    Engine::Vec2 Size; // points
    Engine::Color Background = Engine::CLEAR;
    bool IsCollapsible = false; // it opens as a rectangle, which the player can fold down
    bool RefreshesItself = true;

    Engine::Action OnLoaded;
    std::function<void(std::string error)> OnLoadFailed;
    Engine::Action OnImpression;
    Engine::Action OnClicked;

    void Load();
    void SetHidden(bool hidden);
    void CollapseAd();

private:
    void Draw();
    void Erase();
    void CountImpression();

    AdViewPlacement m_placement;
    const HouseAd* m_ad = nullptr;
    bool m_isHidden = false;
    bool m_isCounted = false;
    Engine::Handle<Engine::GameObject> m_canvas;
};

// Points across the screen.
float ScreenWidthInPoints();
} // namespace Services
