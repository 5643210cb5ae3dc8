// Shows a sprite in the world:
//
//     face.Add<SpriteRenderer>(LoadSprite("Themes/CushionMask"), Vec2(1.95f), Facing::Flat).SortingOrder = 1;
#pragma once

#include "engine/Render/Drawable.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Triangles.h"

namespace Engine
{
enum class Facing
{
    Upright,  // in its object's xy plane
    Flat,     // in its xz plane, with the picture's top toward +z
    Billboard // toward the camera, however its object is turned
};

class SpriteRenderer final : public Drawable
{
public:
    static constexpr float PIXELS_PER_UNIT = 100;

    explicit SpriteRenderer(SpriteRef picture = {}, Vec2 size = Vec2(NATURAL), Facing facing = Facing::Upright)
        : Picture(std::move(picture)), Size(size), Orientation(facing)
    {
    }

    // As a side of Size: in proportion to the other side, or by PIXELS_PER_UNIT when both are.
    static constexpr float NATURAL = -1;

    SpriteRef Picture; // none draws nothing
    Vec2 Size;
    Facing Orientation;
    Vec2 Pivot{0.5f}; // the point that lies on its object, from the bottom left
    Vec2 TileSize{0}; // along an axis on which this is not 0, a whole picture repeats instead of stretching
    Color Tint = WHITE;
    Blend Blending = Blend::Alpha;
    Hazing Haze = Hazing::Fade;
    int SortingOrder = 0; // within one, flat sprites lie under the others, which are drawn from far to near

    void Draw(WorldPass& pass) override;

private:
    Vec2 ShownSize() const;
};
} // namespace Engine
