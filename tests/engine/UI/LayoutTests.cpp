/*
 * Places rectangles on a canvas and compares where they land on the screen, in pixels with y
 * pointing up. The screen starts as 1080 by 1920, and offsets and sizes are given for that size.
 * Anchoring, scaling and turning can be read back at once, while Layout components arrange their
 * children when a frame runs.
 */
#include "engine/UI/Layout.h"
#include "tests/Support/UITest.h"

using namespace Engine;

namespace
{
using LayoutTest = UITest;

Rect Seen(const GameObject& object)
{
    return UIFrame::Of(object).ScreenBounds();
}

TEST_F(LayoutTest, PlacesFollowTheirAnchorsOnEveryScreen)
{
    GameObject& canvas = NewCanvas();
    const GameObject& corner = AddRect(canvas, "Corner", At::TopRight(-20, -40).Size(200, 100));
    const GameObject& filling = AddRect(canvas, "Filling", At::Fill(10, 20, 30, 40));
    EXPECT_EQ(Seen(corner), (Rect{{860, 1780}, {1060, 1880}}));
    EXPECT_EQ(Seen(filling), (Rect{{10, 40}, {1050, 1900}}));

    SetScreen(540, 1200);
    EXPECT_EQ(Seen(corner), (Rect{{430, 1130}, {530, 1180}}));
    // The smaller ratio sets the scale: min(720/1080, 960/1920) = 0.5, so the right margin of 30
    // becomes 15 and the edge lies at 705.
    SetScreen(720, 960);
    EXPECT_EQ(Seen(filling), (Rect{{5, 20}, {705, 950}}));
}

TEST_F(LayoutTest, AScreenPositionCanBeSetUnderAScaledAndTurnedParent)
{
    GameObject& parent = AddRect(NewCanvas(), "Parent", At::Left(100).Size(300));
    parent.Local.Scale = Vec3(2);
    parent.Local.Rotation = Euler(0, 0, 90);
    GameObject& child = AddRect(parent, "Child", At::Right().Size(100));
    // The child's middle is 150 - 50 = 100 to the right of its parent's; doubled and turned by 90
    // degrees, that is 200 upwards.
    EXPECT_NEAR(ScreenPosition(child).y, 960 + 200, 0.01);

    SetScreenPosition(child, {700, 300});
    EXPECT_NEAR(ScreenPosition(child).x, 700, 0.01);
    EXPECT_NEAR(ScreenPosition(child).y, 300, 0.01);
}

TEST_F(LayoutTest, TheSafeAreaLeavesOutTheNotch)
{
    Use<Screen>().SafeInsetTop = 120;
    GameObject& area = AddRect(NewCanvas(), "Safe");
    area.Add<SafeAreaFitter>();
    EXPECT_EQ(Seen(area), (Rect{{0, 0}, {1080, 1800}}));
}

TEST_F(LayoutTest, NestedLayoutsHugWrapAndCloseUpInOneStep)
{
    GameObject& column = AddRect(NewCanvas(), "Column", At::TopLeft().Width(250));
    column.Add<Layout>(Axis::Vertical, 10.0f).HugsHeight = true;
    GameObject& row = AddRect(column, "Row", At::Wide());
    auto& wrapping = row.Add<Layout>(Axis::Horizontal, 20.0f);
    wrapping.Wraps = wrapping.HugsHeight = true;
    GameObject& first = AddRect(row, "First", At::Size(100));
    AddRect(row, "Second", At::Size(100));
    const GameObject& third = AddRect(row, "Third", At::Size(100));
    const GameObject& below = AddRect(column, "Below", At::Size(50));
    AddRect(column, "Pinned", At::Top().Size(500));

    RunFrames();
    // Two items need 100 + 20 + 100 = 220 of the 250, so the third wraps and is centred, 100 + 20
    // + 50 = 170 below the top. The column is 220 + 10 + 50 = 280 high; Pinned adds nothing to it.
    EXPECT_EQ(ScreenPosition(third), Vec2(125, 1920 - 170));
    EXPECT_EQ(SizeOf(column), Vec2(250, 280));

    first.SetActive(false);
    RunFrames();
    // The remaining two fit on one line that starts at (250 - 220) / 2 = 15, so the third has its
    // middle at 15 + 120 + 50 = 185.
    EXPECT_EQ(ScreenPosition(third), Vec2(185, 1920 - 50));
    EXPECT_EQ(ScreenPosition(below), Vec2(125, 1920 - 135));
}
} // namespace
