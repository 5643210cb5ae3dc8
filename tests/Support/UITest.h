// A bare canvas on a screen of one pixel to the unit, and a finger.
#pragma once

#include "engine/Core/Input.h"
#include "engine/Core/Screen.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UISystem.h"
#include "tests/Support/EngineTest.h"

// Gives UI tests a screen of 1080 by 1920 pixels and builders for canvases and for buttons whose
// clicks add the button's name to a shared list. Gestures go in through the input service and are
// spread over frames, so that press, moves and release are seen one after another. A test builds
// its objects, makes a gesture, and then compares the noted clicks or the names of the buttons
// that can be reached.
class UITest : public EngineTest
{
protected:
    using Names = std::vector<std::string>;

    UITest() { SetScreen(1080, 1920); }

    static void SetScreen(int width, int height)
    {
        Engine::Use<Engine::Screen>().Width = width;
        Engine::Use<Engine::Screen>().Height = height;
    }

    static Engine::GameObject& NewCanvas(int order = 0) { return NewObject().Add<Engine::Canvas>(order).Object(); }

    // Its clicks are noted in m_clicks.
    Engine::Button& NewButton(Engine::GameObject& parent, const std::string& name, const Engine::Place& place)
    {
        const Engine::ButtonHandler note{name, [this, name] { m_clicks.push_back(name); }};
        return AddRect(parent, name, place).Add<Engine::Button>(note);
    }

    static Names Reachable()
    {
        Names names;
        for (const Engine::ReachableButton& button : Engine::Use<Engine::UISystem>().ReachableButtons())
            names.push_back(button.Name);
        return names;
    }

    void Tap(Engine::Vec2 pixel) { Swipe(pixel, pixel, 0); }

    // The finger rests for `pause` frames before it leaves.
    void Swipe(Engine::Vec2 from, Engine::Vec2 to, int frames, int pause = 0)
    {
        auto& input = Engine::Use<Engine::Input>();
        input.PressAt(from);
        RunFrames();
        // A tap passes zero frames and skips this loop, so the division by `frames` does not meet
        // a zero.
        for (int frame = 1; frame <= frames; ++frame)
        {
            input.MoveTo(Engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            RunFrames();
        }
        RunFrames(pause);
        input.ReleaseAt(to);
        RunFrames();
    }

    Names m_clicks;
};
