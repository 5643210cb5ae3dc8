/*
 * Draws small scenes offscreen and checks the pixels, the draw calls and the times a texture is
 * painted. The fixture sets a 200 by 300 screen and a camera 8 units in front of the origin,
 * looking along +z. Tests place objects, then ask for the colour seen at a world point, which is
 * projected to a pixel and read from a fresh capture. Others draw through Graphics directly to
 * test the overlay.
 */
#include "engine/Core/Screen.h"
#include "engine/Host/Offscreen.h"
#include "engine/Render/Camera.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Overlay.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/WorldPass.h"
#include "engine/Storage/Palette.h"
#include "tests/Support/EngineTest.h"

#include <atomic>
#include <set>
#include <thread>

using namespace Engine;

namespace
{
constexpr Color RED = Color::Hex(0xFF0000);
constexpr Color GREEN = Color::Hex(0x00FF00);
constexpr Color BLUE = Color::Hex(0x0000FF);

const Mesh BALL([](MeshBuilder& ball) { ball.Paint(RED).Outline(0.2f).Ball({0, 0, 0}, 1); });

// Red above, and green below.
SpriteRef Flag()
{
    return WholeSprite(std::make_shared<Texture>(1, 2, [] { return Pixels{1, 2, {255, 0, 0, 255, 0, 255, 0, 255}}; }));
}

// `pixel` is from the bottom left.
std::string ColorAt(const Pixels& pixels, glm::ivec2 pixel)
{
    // The rows are stored from the top, so y is flipped: in a 200 by 300 picture, pixel (10, 10)
    // is in row 289 and starts at byte 231240.
    const std::uint8_t* bytes = &pixels.Bytes[4 * ((pixels.Height - 1 - pixel.y) * pixels.Width + pixel.x)];
    return ToHex(Color::Hex(bytes[0] << 16 | bytes[1] << 8 | bytes[2], bytes[3] / 255.0f));
}
} // namespace

class RenderTest : public EngineTest
{
protected:
    RenderTest()
    {
        Use<Screen>().Width = 200;
        Use<Screen>().Height = 300;
        // Neither the ball nor the flag has this colour, so seeing it means that nothing was drawn
        // there.
        m_camera.Background = BLUE;
    }

    static GameObject& At(Vec3 position) { return Scene().AddChild("Thing", position); }
    // Captures anew at each call, so a change made just before is seen. The projected point loses
    // its depth and its fractions on becoming a pixel.
    std::string Seen(Vec3 point) { return ColorAt(*CaptureScreen(), m_camera.WorldToScreenPoint(point)); }

    Camera& m_camera = At({0, 0, -8}).Add<Camera>();
};

TEST_F(RenderTest, ACameraProjectsBothWays)
{
    m_camera.FieldOfView = 90;
    // The field of view is vertical: at depth 8, 90 degrees shows 8 units above the centre in 150
    // pixels. So x is 100 + 4 / 8 * 150 = 175, and y is 150 + 150 = 300.
    EXPECT_NEAR(m_camera.WorldToScreenPoint({4, 8, 0}).x, 175, 0.01);
    EXPECT_NEAR(m_camera.WorldToScreenPoint({4, 8, 0}).y, 300, 0.01);

    m_camera.Object().Local.Rotation = Euler(16, 30, 0);
    for (const float size : {0.0f, 5.0f})
    {
        m_camera.OrthographicSize = size;
        // The screen point carries its depth in z, without which the way back would be a line and
        // not a point.
        const Vec3 back = m_camera.ScreenToWorldPoint(m_camera.WorldToScreenPoint({1, -2, 3}));
        EXPECT_NEAR(std::hypot(back.x - 1, back.y + 2, back.z - 3), 0, 1e-4);
    }
}

TEST_F(RenderTest, AMeshIsLitShadedAndOutlinedEvenInAMirror)
{
    GameObject& ball = At({1, 1, 0});
    ball.Add<MeshRenderer>(BALL);
    for (const float side : {1.0f, -1.0f})
    {
        // A negative scale reverses the winding of the triangles. The ball is symmetric, so the
        // picture must stay the same.
        ball.Local.Scale.x = side;
        EXPECT_EQ(Seen({1, 1, -1}), ToHex(RED));
        // A point low on the ball, turned from the light: red at 0xD9, which is 0.85 of full.
        EXPECT_EQ(Seen({1.5f, 0.3f, -0.5f}), ToHex(Color::Hex(0xD90000)));
        // 1.1 from the centre falls within the outline, which reaches from 1 to 1.2; the 1.4 of
        // the next point is beyond it.
        EXPECT_EQ(Seen({1, 2.1f, 0}), ToHex(*ParseColor("Ink")));
        EXPECT_EQ(Seen({1, 2.4f, 0}), ToHex(BLUE));
    }
}

TEST_F(RenderTest, EdgesAreSmooth)
{
    GameObject& square = At({0, 0, 0});
    square.Local.Rotation = Euler(0, 0, 10);
    // The cut is a quarter of the height, within one of the flag's two rows, so the sprite has one
    // colour. With hard edges there would be two colours in all; more must come from blending.
    square.Add<SpriteRenderer>(CutSprite(Flag(), {0, 0, 1, 0.25f}), Vec2(3));

    const Pixels pixels = *CaptureScreen();
    std::set<std::string> colors;
    for (int y = 0; y < pixels.Height; ++y)
        for (int x = 0; x < pixels.Width; ++x)
            colors.insert(ColorAt(pixels, {x, y}));
    EXPECT_GE(colors.size(), 4u);
}

TEST_F(RenderTest, SolidsHideSpritesAndSpritesCoverEachOtherByOrderThenDepth)
{
    const SpriteRef flag = Flag();
    At({0, 0, 0}).Add<SpriteRenderer>(flag, Vec2(4));
    auto& behind = At({0, 0, 3}).Add<SpriteRenderer>(flag, Vec2(8));
    behind.Tint = BLACK;
    EXPECT_EQ(Seen({0, 1.5f, 0}), ToHex(RED));
    EXPECT_EQ(Seen({0, -1.5f, 0}), ToHex(GREEN));

    behind.SortingOrder = 1;
    At({0, 0, 2}).Add<MeshRenderer>(BALL);
    // Order goes before depth: the black sprite now covers the flag although it stands 3 units
    // behind it.
    EXPECT_EQ(Seen({0, -1.5f, 0}), ToHex(BLACK));
    behind.Object().Destroy();
    RunFrames();
    EXPECT_EQ(Seen({0, -1.5f, 0}), ToHex(GREEN));

    At({0, -1.5f, -1}).Add<MeshRenderer>(BALL);
    EXPECT_EQ(Seen({0, -1.4f, -2}), ToHex(RED));
}

TEST_F(RenderTest, ThingsVanishInTheHazeAndTheGroundTakesItsColour)
{
    m_camera.Distance = {WHITE, 2, 7.99f};
    At({0, 0, 0}).Add<MeshRenderer>(BALL);
    auto& sprite = At({0, 0, 0}).Add<SpriteRenderer>(Flag(), Vec2(4));
    // Both objects are 8 away, just past the end of the haze. The ball's near side is at 7 and
    // must be gone too, so the fade cannot go point by point.
    EXPECT_EQ(Seen({0, 0, 0}), ToHex(BLUE));
    sprite.Haze = Hazing::Tint;
    EXPECT_EQ(Seen({0, 0, 0}), ToHex(WHITE));
}

TEST_F(RenderTest, CopiesShareADrawCallAndWhatIsOutOfSightCostsNothing)
{
    const SpriteRef one = Flag(), other = Flag();
    for (int i = 0; i < 30; ++i)
    {
        At({0, 0, 20 + i}).Add<MeshRenderer>(BALL);
        At({0, -1, i}).Add<SpriteRenderer>(i % 2 ? one : other, Vec2(1), Facing::Flat);
    }
    const FrameCost cost = *DrawOffscreen();
    // 60 objects in 3 calls: neither the differing depths nor the two textures that alternate
    // along them may split the batches.
    EXPECT_EQ(cost.DrawCalls, 3);

    // One place is behind the camera, the other far to its side.
    for (const Vec3 position : {Vec3(0, 0, -20), Vec3(30, 0, 0)})
    {
        At(position).Add<MeshRenderer>(BALL);
        At(position).Add<SpriteRenderer>(one);
    }
    EXPECT_EQ(DrawOffscreen()->Triangles, cost.Triangles);
}

TEST_F(RenderTest, TheOverlayIsClippedAndShowsWhatWasWrittenToAnAtlas)
{
    ASSERT_TRUE(DrawOffscreen());
    const auto atlas = std::make_shared<Texture>(1, 1);
    const auto quad = [](float side, Color tint) {
        return Quad{
            {{{0, 0, 0}, {}, tint}, {{side, 0, 0}, {}, tint}, {{side, side, 0}, {}, tint}, {{0, side, 0}, {}, tint}}};
    };
    Overlay overlay;
    overlay.SetScissor(Vec4(0, 0, 50, 200));
    overlay.Add(nullptr, quad(100, GREEN));
    overlay.Add(atlas.get(), quad(20, WHITE));

    auto& graphics = Use<Graphics>();
    // One call, although one quad has a texture and the other has none.
    EXPECT_EQ(graphics.Draw(WorldPass(), overlay, {200, 300}).DrawCalls, 1);
    EXPECT_EQ(ColorAt(graphics.ReadPixels(), {10, 10}), ToHex(GREEN));
    // The scissor ends at x = 50, so the 100 wide quad does not reach this pixel.
    EXPECT_EQ(ColorAt(graphics.ReadPixels(), {60, 10}), ToHex(WHITE));

    atlas->Write(0, 0, {1, 1, {255, 0, 0, 51}});
    graphics.Draw(WorldPass(), overlay, {200, 300});
    // The overlay is drawn again unchanged, and the atlas shows its new pixel. Alpha 51 is 0.2, so
    // red gives 0.2 * 255 = 0x33 and the green below keeps 0.8 * 255 = 0xCC.
    EXPECT_EQ(ColorAt(graphics.ReadPixels(), {10, 10}), ToHex(Color::Hex(0x33CC00)));
}

TEST_F(RenderTest, APictureIsPaintedOnlyForAFrameThatIsDrawn)
{
    int timesPainted = 0;
    const SpriteRef snow = WholeSprite(std::make_shared<Texture>(8, 8, [&] {
        ++timesPainted;
        return Pixels::Filled(8, 8, 255);
    }));
    snow->Preload();
    // These frames run without being drawn, so the preload has to wait.
    RunFrames(3);
    EXPECT_EQ(timesPainted, 0);
    ASSERT_TRUE(DrawOffscreen());
    EXPECT_EQ(timesPainted, 1);

    At({0, 0, 0}).Add<SpriteRenderer>(snow, Vec2(4));
    EXPECT_EQ(Seen({0, 0, 0}), ToHex(WHITE));
    EXPECT_EQ(timesPainted, 1);
}

TEST_F(RenderTest, ALargePictureIsPaintedAsideOnceAndIsThereWhenItIsNeeded)
{
    std::atomic<int> timesPaintedAside = 0;
    const auto paint = [&, main = std::this_thread::get_id()] {
        // Adds 1 when the painter runs off the thread that made it. Atomic, as another thread may
        // write while this one reads.
        timesPaintedAside += std::this_thread::get_id() != main;
        return Pixels::Filled(600, 600, 255);
    };
    const SpriteRef snow = WholeSprite(std::make_shared<Texture>(600, 600, paint, PaintOn::AnyThread));
    snow->Preload();
    ASSERT_TRUE(DrawOffscreen());

    At({0, 0, 0}).Add<SpriteRenderer>(snow);
    EXPECT_EQ(Seen({0, 0, 0}), ToHex(WHITE));
    EXPECT_EQ(timesPaintedAside, 1);
}

TEST_F(RenderTest, ASpriteIsSharedAndAMissingOneIsNull)
{
    const SpriteRef coin = LoadSprite("UI/Icons/Coin");
    ASSERT_TRUE(coin);
    EXPECT_GT(coin->Size.x, 0);
    EXPECT_EQ(LoadSprite("UI/Icons/Coin"), coin);
    EXPECT_FALSE(LoadSprite("UI/Icons/Nothing"));
    EXPECT_FALSE(SaveScreenshot(m_folder.Path() + "/no/such/folder.png"));
}
