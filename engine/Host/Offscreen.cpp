/*
 * Draws a frame or a test quad without a visible window, and reads the picture back or saves it.
 * Each drawing goes through DrawAndWait, which opens the graphics on first use and returns once
 * they are done.
 */
#include "engine/Host/Offscreen.h"

#include "engine/Core/Screen.h"
#include "engine/Core/Services.h"
#include "engine/Host/Window.h"
#include "engine/Render/Png.h"

#include <fstream>
#include <numeric>

namespace Engine
{
namespace
{
struct Yardstick
{
    // The picture is filled with bytes that count from 0 to 255 and start over, so it is not one
    // flat colour.
    static constexpr int SIDE = 512;

    TextureRef Picture = std::make_shared<Texture>(SIDE, SIDE, [] {
        Pixels pixels = Pixels::Filled(SIDE, SIDE, 0);
        std::iota(pixels.Bytes.begin(), pixels.Bytes.end(), std::uint8_t{0});
        return pixels;
    });
};

template <class Draw>
Result<FrameCost> DrawAndWait(Draw draw)
{
    // An existing Window is used as it is, so only the first drawing pays for opening one.
    if (const Result<> opened = TryUse<Window>() ? Result<>() : Window::OpenOffscreen(); !opened)
        return Failure{opened.Error()};
    const FrameCost cost = draw();
    Use<Graphics>().WaitUntilDrawn();
    return cost;
}
} // namespace

Result<FrameCost> DrawOffscreen()
{
    return DrawAndWait([] { return Use<Window>().DrawFrame(); });
}

Result<FrameCost> DrawOffscreenYardstick()
{
    return DrawAndWait([] {
        const Vec2 size = Use<Screen>().Size();
        // Takes a corner in parts of the screen, which also serve as its place in the texture: at
        // 540 by 960, corner(1, 1) lies at (540, 960).
        const auto corner = [size](float x, float y) { return Vertex{Vec3(size * Vec2(x, y), 0), {x, y}}; };
        Overlay overlay;
        overlay.Add(Use<Yardstick>().Picture.get(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
        return Use<Graphics>().Draw(WorldPass(), overlay, size);
    });
}

Result<Pixels> CaptureScreen()
{
    if (const Result<FrameCost> drawn = DrawOffscreen(); !drawn)
        return Failure{drawn.Error()};
    return Use<Graphics>().ReadPixels();
}

Result<> SaveScreenshot(const std::string& pngFile)
{
    const Result<Pixels> pixels = CaptureScreen();
    if (!pixels)
        return Failure{pixels.Error()};
    // Flushed within the expression, so that an error in writing out the buffer is seen by the
    // test.
    if (!(std::ofstream(pngFile, std::ios::binary) << EncodePng(*pixels) << std::flush))
        return Failure{"Cannot write " + pngFile};
    return {};
}
} // namespace Engine
