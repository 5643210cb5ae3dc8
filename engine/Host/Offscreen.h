// Draws the frames of a host without a window. The graphics context is made when the first one is asked for.
#pragma once

#include "engine/Core/Result.h"
#include "engine/Render/Graphics.h"

#include <string>

namespace Engine
{
// Returns when the last pixel has been drawn.
Result<FrameCost> DrawOffscreen();

// One textured quad over the whole screen, drawn as a frame is: the yardstick for a frame's time.
Result<FrameCost> DrawOffscreenYardstick();

// These two draw the frame.
Result<Pixels> CaptureScreen();
Result<> SaveScreenshot(const std::string& pngFile);
} // namespace Engine
