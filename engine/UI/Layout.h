// Lines up the active children whose rectangles flow, from the left or from the top. A child's anchored position is
// added to the place that it is given.
#pragma once

#include "engine/Scene/Component.h"
#include "engine/UI/Rect.h"

namespace Engine
{
// A component that sizes its own rectangle. A Layout asks it to before placing it.
class SelfSizing
{
public:
    virtual void Resize() = 0;

protected:
    ~SelfSizing() = default;
};

class Layout final : public Component, public SelfSizing
{
public:
    explicit Layout(Axis direction, float spacing = 0) : Direction(direction), Spacing(spacing) {}

    Axis Direction;
    float Spacing;
    Vec2 PaddingStart{0}; // left and top
    Vec2 PaddingEnd{0};   // right and bottom
    Vec2 Alignment{0.5f}; // 0 is left or top, 1 right or bottom
    bool Wraps = false;   // a child that does not fit begins a new line
    bool HugsWidth = false;
    bool HugsHeight = false;

    // Happens by itself late in every step.
    void Rebuild();
    void Resize() override { Rebuild(); }

protected:
    int ExecutionOrder() const override { return 1000; }
    void LateUpdate() override;
};
} // namespace Engine
