/*
 * Checks how interface rectangles adapt to tall screens and to a notch, by setting the screen
 * size, running frames and reading positions back.
 */
#include "game/Screens/Fit/UIFixNotch.h"
#include "game/Screens/Fit/UIFlexible.h"
#include "tests/Support/UITest.h"

using namespace Zendrik;
using namespace Zendrik::Tunefurs;

namespace
{
using ScreenFitTest = UITest;

TEST_F(ScreenFitTest, ATallPhoneSpreadsRectanglesFromTheMiddle)
{
    const struct
    {
        int ScreenHeight;
        // At a height of 2340 the shift is 105 times a direction: the sign of Y when Forced is 0,
        // otherwise Forced itself, so 200 with -2 becomes 200 - 210 = -10. At 1440 nothing moves.
        float Y, Forced, Expected;
    } cases[] = {{2340, 200, 0, 305}, {2340, -200, 0, -305}, {2340, 200, -2, -10}, {1440, 200, 0, 200}};
    for (const auto& row : cases)
    {
        SetScreen(1080, row.ScreenHeight);
        GameObject& rect = AddRect(NewCanvas(), "Rect", At::Center(0, row.Y));
        rect.Add<UIFlexible>().m_isForceDirection = row.Forced;
        RunFrames();
        EXPECT_FLOAT_EQ(rect.Local.Position.y, row.Expected);
    }
}

TEST_F(ScreenFitTest, APopUpReachesBehindTheNotchAndItsContentDoesNot)
{
    SetScreen(540, 1200);
    Use<Screen>().SafeInsetTop = 60;
    UI::AddUIFixNotchManager(Scene());
    RunFrames();

    GameObject& safeArea = AddRect(NewCanvas(), "Safe");
    safeArea.Add<SafeAreaFitter>();
    // The pop-up sits inside the fitted safe area, so reaching 1200 takes it beyond its own
    // parent, while the content stops at 1200 - 60 = 1140.
    GameObject& popUp = AddRect(safeArea, "PopUp");
    GameObject& content = AddRect(popUp, "Content");
    auto& fix = popUp.Add<UI::UIFixNotch>();
    fix.m_popupRect = popUp.Get<RectTransform>();
    fix.m_content = content.Get<RectTransform>();
    RunFrames();
    EXPECT_NEAR(UIFrame::Of(popUp).ScreenBounds().Max.y, 1200, 0.01);
    EXPECT_NEAR(UIFrame::Of(content).ScreenBounds().Max.y, 1140, 0.01);
    EXPECT_NEAR(UIFrame::Of(content).ScreenBounds().Min.y, 0, 0.01);
}
} // namespace
