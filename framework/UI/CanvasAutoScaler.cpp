/*
 * Picks the scaler's match value by device kind, at wake and in every update, unless
 * m_isManualScale leaves that to DoScale's callers.
 */
#include "framework/UI/CanvasAutoScaler.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "framework/Utility/MainGameUtils.h"

namespace Zendrik
{
void CanvasAutoScaler::DoScale()
{
    Object().Get<CanvasScaler>().MatchWidthOrHeight = MainGameUtils::isTablet() ? m_scaleTablet : m_scaleMobile;
}

void CanvasAutoScaler::ScaleUnlessManual()
{
    if (!m_isManualScale)
        DoScale();
}
} // namespace Zendrik
