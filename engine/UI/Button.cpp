#include "engine/UI/Button.h"

namespace Engine
{
void Button::OnPress(Vec2)
{
    m_isHeld = true;
    if (ClicksOnPress)
        Click();
}

void Button::OnRelease(bool isStillOver)
{
    if (std::exchange(m_isHeld, false) && isStillOver && !ClicksOnPress)
        Click();
}

void Button::Click()
{
    // A copy, since a handler may rewire its own button.
    if (const Action run = OnClick.Run)
        run();
}
} // namespace Engine
