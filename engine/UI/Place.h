// Where a rectangle stands in its parent, said in a few words. Offsets are canvas units, x right and y up:
//
//     At::TopRight(-30, -30).Size(130)    its top right corner lies 30 inside the parent's
//     At::Top(0, -200).Wide(40).Height(90)
//     At::Fill(20)
//     At::Size(600, 150)                  where the parent's Layout puts it, or else in the middle
#pragma once

#include "engine/Core/Math.h"

#include <optional>

namespace Engine
{
struct Place
{
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Offset{0};
    std::optional<float> SizeX; // absent: whatever is natural for the widget
    std::optional<float> SizeY;
    bool Flows = true;

    Place Width(float width) const;
    Place Height(float height) const;
    Place Size(float width, float height) const { return Width(width).Height(height); }
    Place Size(float side) const { return Size(side, side); }

    // Stretches from edge to edge of the parent, less a margin at both ends.
    Place Wide(float margin = 0) const;
    Place Tall(float margin = 0) const;

    // Fills in the sizes that were left open.
    Place OrSize(float width, float height) const;
};

namespace At
{
Place Center(float x = 0, float y = 0);
Place Top(float x = 0, float y = 0);
Place Bottom(float x = 0, float y = 0);
Place Left(float x = 0, float y = 0);
Place Right(float x = 0, float y = 0);
Place TopLeft(float x = 0, float y = 0);
Place TopRight(float x = 0, float y = 0);
Place BottomLeft(float x = 0, float y = 0);
Place BottomRight(float x = 0, float y = 0);

// The whole parent, less margins.
Place Fill(float margin = 0);
Place Fill(float left, float top, float right, float bottom);

// These three leave the position to the parent's Layout.
Place Size(float width, float height);
Place Size(float side);
Place Wide(float margin = 0);
} // namespace At
} // namespace Engine
