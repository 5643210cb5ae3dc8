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

    // Positions are pixels. A press ends in OnRelease, or in OnCancel when a scroller takes it over.
    virtual void OnPress(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    virtual void OnRelease(bool /*isStillOver*/) {}
    virtual void OnCancel() { OnRelease(false); }
};

// For dimmers, cards, ads and overlays: what it covers cannot be pressed.
class TouchBlocker final : public Control
{
};
} // namespace Engine
