// An upright rectangle, y up.
#pragma once

#include "engine/Core/Math.h"

namespace Engine
{
enum class Axis
{
    // IndexOf relies on this order: 0 is x and 1 is y.
    Horizontal,
    Vertical
};

// The index of that axis in a vector.
constexpr int IndexOf(Axis axis)
{
    return static_cast<int>(axis);
}

struct Rect
{
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    // Also true of an inside-out rectangle, such as Overlap returns for two that lie apart.
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    // The edges count as inside, so rectangles that touch share points.
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }

    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
    Rect Moved(Vec2 offset) const { return {Min + offset, Max + offset}; }
    // 0 to 10 against 20 to 30 gives Min 20 and Max 10; test the result with IsEmpty before using
    // its size.
    Rect Overlap(const Rect& other) const
    {
        return {{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)},
                {std::min(Max.x, other.Max.x), std::min(Max.y, other.Max.y)}};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};
} // namespace Engine
