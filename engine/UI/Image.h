// A sprite in a rectangle: whole, nine-sliced, partly filled or cropped round.
#pragma once

#include "engine/Render/Sprite.h"
#include "engine/UI/Graphic.h"

namespace Engine
{
enum class ImageMode
{
    Fit, // as large as fits, in its own proportions
    Stretch,
    Sliced,
    FilledHorizontal, // from the left
    FilledVertical,   // from the bottom
    FilledRadial      // clockwise from the top
};

class Image final : public Graphic
{
public:
    explicit Image(SpriteRef picture = {}) : Picture(std::move(picture)) {}

    SpriteRef Picture; // none draws nothing
    ImageMode Mode = ImageMode::Fit;
    float FillAmount = 1;
    float Border = 0;       // of a sliced picture, in its pixels
    float CornerRadius = 0; // crops a fitted or stretched picture; ShapeStyle::ROUND makes a disc

    // One unit for each of the sprite's pixels.
    void SetNativeSize();

    void Draw(Painter& painter, const Rect& bounds) override;
};
} // namespace Engine
