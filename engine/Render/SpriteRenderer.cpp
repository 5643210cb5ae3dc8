/*
 * Turns a sprite into one textured quad in the world and hands it to the pass. Two edge vectors,
 * across and along, carry size, scale and orientation; corner, culling sphere and vertices all
 * follow from them.
 */
#include "engine/Render/SpriteRenderer.h"

#include "engine/Render/WorldPass.h"
#include "engine/Scene/GameObject.h"

#include <glm/geometric.hpp>

namespace Engine
{
Vec2 SpriteRenderer::ShownSize() const
{
    const Vec2 natural = Picture->Size / PIXELS_PER_UNIT;
    // A picture of 200 by 100 pixels is naturally 2 by 1 units. With only a height of 3 given, it
    // is shown as 6 by 3.
    if (Size.x == NATURAL)
        return Size.y == NATURAL ? natural : natural * (Size.y / natural.y);
    return Size.y == NATURAL ? natural * (Size.x / natural.x) : Size;
}

void SpriteRenderer::Draw(WorldPass& pass)
{
    // Must come before ShownSize, which reads the picture.
    if (!Picture || Tint.a <= 0)
        return;

    const View& eye = pass.Eye();
    const Transform world = Object().World();
    const Vec2 size = ShownSize();
    Vec3 across = world.Rotation * Vec3(world.Scale.x * size.x, 0, 0);
    Vec3 along = world.Rotation * Vec3(0, world.Scale.y * size.y, 0);
    if (Orientation == Facing::Flat)
        along = world.Rotation * Vec3(0, 0, world.Scale.z * size.y);
    else if (Orientation == Facing::Billboard)
    {
        // The object's rotation is ignored here, but its scale still counts.
        across = eye.Right * world.Scale.x * size.x;
        along = eye.Up * world.Scale.y * size.y;
    }

    const Vec3 corner = world.Position - across * Pivot.x - along * Pivot.y;
    const Vec3 diagonal = across + along;
    // The sphere around the quad has half the diagonal as its radius. Sprites without haze skip
    // the test, as it would also drop them beyond the haze's end.
    if (Haze != Hazing::None && !eye.Sees(corner + diagonal / 2.0f, glm::length(diagonal) / 2))
        return;

    // A width of 6 with tiles of 2 runs through the picture three times. Wrapping repeats the
    // whole sheet, so a tiled sprite should fill its sheet.
    const Vec2 repeats(TileSize.x > 0 ? size.x / TileSize.x : 1, TileSize.y > 0 ? size.y / TileSize.y : 1);
    const auto vertexAt = [&](float x, float y) {
        return Vertex{corner + across * x + along * y, Picture->Uv(Vec2(x, y) * repeats), Tint};
    };
    pass.Add({.Picture = Picture->Sheet.get(),
              .SortingOrder = SortingOrder,
              .Blending = Blending,
              .Wrapping = TileSize == Vec2(0) ? Wrap::Clamp : Wrap::Repeat,
              .Haze = Haze,
              .Depth = Orientation == Facing::Flat ? Surface::UNSORTED : eye.DepthOf(world.Position)},
             {vertexAt(0, 0), vertexAt(1, 0), vertexAt(1, 1), vertexAt(0, 1)});
}
} // namespace Engine
