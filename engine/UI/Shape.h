// A rounded box in its Tint: flat, or with the outline, lip, gloss and shadow that make it a toy.
#pragma once

#include "engine/UI/Graphic.h"

#include <optional>

namespace Engine
{
struct ShapeStyle
{
    static constexpr float ROUND = 10000; // a radius that makes a pill or a disc

    float Radius = 0;
    float Outline = 0; // inside the rectangle
    Color OutlineColor = BLACK;
    float Lip = 0;    // a darker edge below the face; a negative one lies above it, and makes a hollow
    float Gloss = 0;  // 0 to 1
    float Shadow = 0; // how far below it a soft shadow falls
};

class Shape final : public Graphic
{
public:
    explicit Shape(Color tint = WHITE, const ShapeStyle& style = {}) : Style(style) { Tint = tint; }

    ShapeStyle Style;
    std::optional<Color> BottomTint; // the face runs from Tint down to this

    void Draw(Painter& painter, const Rect& bounds) override;
};
} // namespace Engine
