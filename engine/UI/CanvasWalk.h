// Goes through what is shown on a canvas from back to front: the one order that drawing and touching share.
#pragma once

#include "engine/Core/Screen.h"
#include "engine/Core/Services.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"

namespace Engine
{
// An object, with all that it takes over from those above it.
struct CanvasNode
{
    GameObject* Object;
    UIFrame Frame;
    Rect Visible; // pixels
    float Alpha = 1;
    bool TakesTouches = true;
};

template <class Visit>
void WalkFrom(CanvasNode node, Visit& visit)
{
    if (const CanvasGroup* group = node.Object->Find<CanvasGroup>())
    {
        node.Alpha *= group->Alpha;
        node.TakesTouches &= group->BlocksTouches;
    }
    if (node.Frame.PixelsPerUnit() <= 0)
        return;
    visit(node);

    if (node.Object->Find<Clip>())
        node.Visible = node.Visible.Overlap(node.Frame.ScreenBounds());
    for (const auto& child : node.Object->Children())
        if (child->IsActive() && !child->Find<Canvas>())
            WalkFrom({child.get(), node.Frame.OfChild(*child), node.Visible, node.Alpha, node.TakesTouches}, visit);
}

template <class Visit>
void Walk(const Canvas& canvas, Visit visit)
{
    WalkFrom({&canvas.Object(), UIFrame::Of(canvas.Object()), {Vec2(0), Use<Screen>().Size()}}, visit);
}
} // namespace Engine
