// Something that takes the touches that land in its object's rectangle, and keeps them from whatever lies behind.
#pragma once

#include "engine/Scene/Component.h"
#include "engine/UI/Rect.h"

namespace Engine
{
class Control : public Component
{
public:
    bool Interactable = true;
    float TouchMargin = 0; // units by which the rectangle is grown for touches

    // Its own switch, and those of the canvas groups above it.
    bool IsInteractable() const;

protected:
    friend class UISystem;

    // Positions are pixels. A press that a scroller takes over is released as if the finger had left.
    virtual void OnPress(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    virtual void OnRelease(bool /*isStillOver*/) {}
};

// For dimmers, cards, ads and overlays: what it covers cannot be pressed.
class TouchBlocker final : public Control
{
};
} // namespace Engine
