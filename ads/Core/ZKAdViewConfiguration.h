// Where the game wants an ad view: at an anchor, or at coordinates in points from the top left.
#pragma once

#include "services/Ads/AdViewPlacement.h"

namespace Zendrik::Ads
{
using ZKAdViewPosition = Services::AdAnchor;

class ZKAdViewConfiguration
{
public:
    explicit ZKAdViewConfiguration(ZKAdViewPosition position) : m_position(position) {}
    ZKAdViewConfiguration(float x, float y) : m_coordinates(x, y), m_useCoordinates(true) {}

    ZKAdViewPosition Position() const { return m_position; }
    float XCoordinate() const { return m_coordinates.x; }
    float YCoordinate() const { return m_coordinates.y; }
    bool UseCoordinates() const { return m_useCoordinates; }

    Services::AdViewPlacement ToMaxAdViewConfiguration() const
    {
        if (m_useCoordinates)
            return m_coordinates;
        return m_position;
    }

private:
    ZKAdViewPosition m_position = ZKAdViewPosition::TopLeft;
    Engine::Vec2 m_coordinates{0};
    bool m_useCoordinates = false;
};
} // namespace Zendrik::Ads
