/*
 * Sends touches and typing through the input system and checks which buttons click and what values
 * the controls take. m_clicks collects the names of clicked buttons over a whole test unless it is
 * cleared. Places are given from the middle of a 1080 by 1920 screen, so the points that are
 * tapped follow from the sizes.
 */
#include "engine/UI/InputField.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Toggle.h"
#include "tests/Support/UITest.h"

using namespace Engine;

namespace
{
using TouchTest = UITest;
constexpr Vec2 MIDDLE{540, 960};

TEST_F(TouchTest, AClickIsAPressAndAReleaseOnTheSameButton)
{
    NewButton(NewCanvas(), "Play", At::Size(200));
    Swipe(MIDDLE, {100, 100}, 3);
    Swipe({100, 100}, MIDDLE, 3);
    EXPECT_EQ(m_clicks, Names{});
    // The button reaches 100 from its middle, so a finger that slides by 60 is still on it and
    // clicks.
    Swipe(MIDDLE, MIDDLE + 60.0f, 3);
    EXPECT_EQ(m_clicks, Names{"Play"});
}

TEST_F(TouchTest, WhatIsCoveredClippedOrSwitchedOffCannotBePressed)
{
    GameObject& overlay = NewCanvas(SortOrder::OVERLAY);
    GameObject& holder = AddRect(NewCanvas(), "Holder", At::Size(100));
    // The button covers x from 740 to 940, wholly outside its holder's 490 to 590. That doesn't
    // matter until the holder gets a Clip.
    Button& button = NewButton(holder, "Play", At::Center(300).Size(200));
    const auto expectReach = [&](bool reached) {
        m_clicks.clear();
        Tap({840, 960});
        EXPECT_EQ(m_clicks, reached ? Names{"Play"} : Names{});
        // The list of reachable buttons must agree with what a real tap does.
        EXPECT_EQ(Reachable(), m_clicks);
    };

    overlay.Add<TouchBlocker>();
    expectReach(false);
    overlay.Add<CanvasGroup>().BlocksTouches = false;
    expectReach(true);
    button.Interactable = false;
    expectReach(false);
    // Each obstacle is lifted before the next is tried, so that a refusal has a single cause.
    button.Interactable = true;
    holder.Add<CanvasGroup>().Interactable = false;
    expectReach(false);
    holder.Get<CanvasGroup>().Interactable = true;
    holder.Add<Clip>();
    expectReach(false);
}

TEST_F(TouchTest, AButtonWhoseMiddleIsCoveredIsReportedWhereItCanBeReached)
{
    GameObject& canvas = NewCanvas();
    NewButton(canvas, "Row", At::Size(800, 200)).Object().Add<ListItemId>().Value = 7;
    AddRect(canvas, "Cover", At::Size(200)).Add<TouchBlocker>();

    const std::vector<ReachableButton> buttons = Use<UISystem>().ReachableButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].ItemId, 7);
    // The cover hides the middle 200 of 800, so a tap at the button's centre would miss; the
    // reported position has to lie in one of the free strips.
    Tap(buttons[0].Position);
    EXPECT_EQ(m_clicks, Names{"Row"});
}

TEST_F(TouchTest, APressDoesNotSurviveItsButtonBeingCoveredOrDestroyed)
{
    GameObject& canvas = NewCanvas();
    const std::function<void(Button&)> mishaps[] = {
        [](Button& button) { button.Object().Destroy(); },
        [this](Button&) { m_application.SetPaused(true), m_application.SetPaused(false); },
        [&](Button&) { AddRect(canvas, "Dimmer").Add<TouchBlocker>(); }};
    for (const auto& mishap : mishaps)
    {
        Button& button = NewButton(canvas, "Play", At::Size(200));
        Use<Input>().PressAt(MIDDLE);
        RunFrames();
        ASSERT_TRUE(button.IsHeld());
        mishap(button);
        RunFrames();
        Use<Input>().ReleaseAt(MIDDLE);
        RunFrames();
    }
    EXPECT_EQ(m_clicks, Names{});
}

TEST_F(TouchTest, TogglesSlidersAndFieldsTakeTheirValuesFromThePlayer)
{
    GameObject& canvas = NewCanvas();
    auto& toggle = AddRect(canvas, "Toggle", At::Top().Size(200)).Add<Toggle>();
    auto& slider = AddRect(canvas, "Slider", At::Bottom().Size(400, 200)).Add<Slider>();
    auto& field = AddRect(canvas, "Field", At::Size(200)).Add<InputField>();
    const auto type = [this](std::string_view text) {
        Use<Input>().Type(text);
        RunFrames();
    };

    Tap({540, 1900});
    EXPECT_TRUE(toggle.IsOn);
    // The slider spans x from 340 to 740, so 640 gives 300/400 = 0.75. The finger ends far above
    // it, yet the drag still counts.
    Swipe({400, 100}, {640, 500}, 2);
    EXPECT_FLOAT_EQ(slider.Value, 0.75f);

    type("unheard");
    Tap(MIDDLE);
    // The backspace takes away the whole é, which is two bytes in UTF-8.
    type("café\b");
    EXPECT_EQ(field.Value, "caf");
    field.WholeNumbersOnly = true;
    // After the three backspaces, x and the second minus are refused, and the line break ends the
    // typing before the 3.
    type("\b\b\b-1x-2\n3");
    EXPECT_EQ(field.Value, "-12");
}
} // namespace
