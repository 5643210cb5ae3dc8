/*
 * Sorts SDL's events into touches, keys, text and pauses, and passes them on to Input and the
 * Application. Mouse and finger share a single touch: whichever goes down first keeps the other
 * out until it is released. Positions are first made a part of the window and then turned into
 * screen pixels by the layout that the caller measured.
 */
#include "engine/Host/DesktopInput.h"

#include "engine/Core/Input.h"
#include "engine/Scene/Application.h"

#include <SDL.h>

namespace Engine
{
namespace
{
// `part` is 0 at the window's top left and 1 at its bottom right.
Vec2 ToScreen(Vec2 part, const WindowLayout& layout)
{
    // SDL counts y downwards and the screen counts it upwards, hence the flip. With a drawable of
    // 1920 by 1080 and a corner at 555, the window's middle becomes (405, 540), the middle of a
    // screen 810 wide.
    return Vec2(part.x, 1 - part.y) * layout.PixelSize - Vec2(layout.Corner);
}
} // namespace

void DesktopInput::Handle(const SDL_Event& event, const WindowLayout& layout)
{
    switch (event.type)
    {
    case SDL_QUIT: return App().Quit();
    case SDL_WINDOWEVENT: return HandleWindow(event);
    case SDL_KEYDOWN: return HandleKey(event);
    case SDL_TEXTINPUT: return Use<Input>().Type(event.text.text);
    case SDL_MOUSEWHEEL: return Use<Input>().TurnWheel(event.wheel.preciseY, m_mouse);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return HandleMouse(event, layout);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return HandleFinger(event, layout);
    }
}

void DesktopInput::HandleMouse(const SDL_Event& event, const WindowLayout& layout)
{
    const bool isMotion = event.type == SDL_MOUSEMOTION;
    const Vec2 point = isMotion ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
    // Kept up to date even when the event goes no further, since the wheel is turned at this
    // point.
    m_mouse = ToScreen(point / layout.WindowSize, layout);
    if (m_finger || (!isMotion && event.button.button != SDL_BUTTON_LEFT))
        return;

    // Moves and releases are passed on only after a press that was. A button pressed while a
    // finger is down leaves m_isMouseDown false, so its release is dropped even if the finger has
    // gone.
    auto& input = Use<Input>();
    if (event.type == SDL_MOUSEBUTTONDOWN)
        input.PressAt(m_mouse);
    else if (m_isMouseDown)
        isMotion ? input.MoveTo(m_mouse) : input.ReleaseAt(m_mouse);
    if (!isMotion)
        m_isMouseDown = event.type == SDL_MOUSEBUTTONDOWN;
}

void DesktopInput::HandleFinger(const SDL_Event& event, const WindowLayout& layout)
{
    // A trackpad reports its fingers too, but they are not on the screen.
    if (m_isMouseDown || SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;

    // Finger positions already run from 0 to 1, so unlike the mouse's they are not divided by the
    // window's size.
    const Vec2 position = ToScreen({event.tfinger.x, event.tfinger.y}, layout);
    if (event.type == SDL_FINGERDOWN && !m_finger)
    {
        m_finger = event.tfinger.fingerId;
        Use<Input>().PressAt(position);
    }
    else if (event.type == SDL_FINGERMOTION && m_finger == event.tfinger.fingerId)
        Use<Input>().MoveTo(position);
    else if (event.type == SDL_FINGERUP && m_finger == event.tfinger.fingerId)
    {
        m_finger.reset();
        Use<Input>().ReleaseAt(position);
    }
}

void DesktopInput::HandleKey(const SDL_Event& event)
{
    const SDL_Keycode key = event.key.keysym.sym;
    // Holding Escape counts as one press, whereas a held Backspace goes on deleting. SDL sends no
    // text event for Backspace or Return, so both are typed here.
    if (key == SDLK_ESCAPE && !event.key.repeat)
        Use<Input>().PressBack();
    else if (key == SDLK_BACKSPACE)
        Use<Input>().Type("\b");
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        Use<Input>().Type("\n");
}

void DesktopInput::HandleWindow(const SDL_Event& event)
{
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return App().SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return App().SetPaused(false);
    }
}
} // namespace Engine
