// Where an ad view stands on the screen.
#pragma once

#include "engine/Core/Math.h"

#include <variant>

namespace Services
{
enum class AdAnchor
{
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// An anchor, or the view's top left corner in points from that of the screen.
using AdViewPlacement = std::variant<AdAnchor, Engine::Vec2>;
} // namespace Services
