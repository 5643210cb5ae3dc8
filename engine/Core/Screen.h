// The surface that the game is drawn on, in pixels. A service, kept up to date by the host.
#pragma once

#include "engine/Core/Math.h"

namespace Engine
{
struct Screen
{
    int Width = 540;
    int Height = 960;
    int SafeInsetTop = 0; // taken by a notch
    int SafeInsetBottom = 0;
    int RefreshRate = 60;

    // The game's wishes, which the host follows.
    int TargetFrameRate = 60;
    bool VerticalSync = true;
    bool KeepAwake = false;

    Vec2 Size() const { return {Width, Height}; }

    // A window of any size stands for a phone's screen: at least 360 by 640 points, of 160 to the inch.
    float PixelsPerPoint() const { return std::min(Size().x / 360, Size().y / 640); }
    float DotsPerInch() const { return 160 * PixelsPerPoint(); }
};
} // namespace Engine
