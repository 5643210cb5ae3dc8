/*
 * Moves its object once, at start, further from the vertical zero or in a forced direction.
 */
#include "game/Screens/Fit/UIFlexible.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "framework/Utility/MainGameUtils.h"

namespace Zendrik::Tunefurs
{
void UIFlexible::Start()
{
    // A canvas 400 units taller than the reference gives a shift of 100; a shorter one gives a
    // negative shift.
    const float extra = (MainGameUtils::canvasHeight() - REFERENCE_RESOLUTION.y) * 0.25f;
    float& y = Object().Local.Position.y;
    const float ownDirection = y < 0 ? -1 : 1;
    y += extra * (m_isForceDirection != 0 ? m_isForceDirection : ownDirection);
}
} // namespace Zendrik::Tunefurs
