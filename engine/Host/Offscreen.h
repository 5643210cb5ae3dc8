// Draws the frames of a host without a window. The graphics context is made when the first one is asked for.
#pragma once

#include "engine/Core/Result.h"
#include "engine/Render/Texture.h"

#include <string>

namespace Engine
{
struct FrameCost
{
    int DrawCalls = 0;
    int Triangles = 0;
};

// Returns when the last pixel has been drawn.
Result<FrameCost> DrawOffscreen();

// One textured quad over the whole screen, drawn as a frame is: the yardstick for a frame's time.
Result<FrameCost> DrawOffscreenYardstick();

// These two draw the frame.
Result<Pixels> CaptureScreen();
Result<> SaveScreenshot(const std::string& pngFile);
} // namespace Engine
