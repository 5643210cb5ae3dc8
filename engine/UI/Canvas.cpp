/*
 * Works out how many pixels make a unit on each canvas, and enters enabled canvases in the
 * UISystem's list. A nested canvas takes its scale from the outermost one.
 */
#include "engine/UI/Canvas.h"

#include "engine/Core/Screen.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UISystem.h"

namespace Engine
{
float CanvasScaler::ScaleFactor() const
{
    const Vec2 ratio = Use<Screen>().Size() / ReferenceResolution;
    // Blending logarithms treats doubling and halving alike: ratios 2 and 0.5 at a match of 0.5
    // give 1, where a plain mean would give 1.25.
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), Clamp01(MatchWidthOrHeight)));
}

float Canvas::ScaleFactor() const
{
    if (const Canvas* outer = Outer())
        return outer->ScaleFactor();
    if (const CanvasScaler* scaler = Object().Find<CanvasScaler>())
        return scaler->ScaleFactor();
    const Vec2 ratio = Use<Screen>().Size() / REFERENCE_RESOLUTION;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const
{
    return Use<Screen>().Size() / ScaleFactor();
}

const Canvas* Canvas::Outer() const
{
    const GameObject* parent = Object().Parent();
    return parent ? parent->FindInParents<Canvas>() : nullptr;
}

void Canvas::OnEnable()
{
    Use<UISystem>().m_canvases.push_back(this);
}

void Canvas::OnDisable()
{
    std::erase(Use<UISystem>().m_canvases, this);
}

void SafeAreaFitter::Fit()
{
    const Screen& screen = Use<Screen>();
    RectTransform& rect = Object().Get<RectTransform>();
    // Anchors are shares of the height: an inset of 96 on a screen 1920 high puts the lower one at
    // 0.05.
    rect.AnchorMin.y = static_cast<float>(screen.SafeInsetBottom) / screen.Size().y;
    rect.AnchorMax.y = 1 - static_cast<float>(screen.SafeInsetTop) / screen.Size().y;
}
} // namespace Engine
