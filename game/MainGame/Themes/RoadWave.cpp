/*
 * Draws the wave as one additive quad that fades out towards its far end.
 */
#include "game/MainGame/Themes/RoadWave.h"

#include "engine/Render/WorldPass.h"
#include "game/MainGame/Stage/StageLayout.h"

namespace Zendrik::Tunefurs
{
void RoadWave::Draw(WorldPass& pass)
{
    if (!Picture)
        return;
    // `along` goes from 0 nearby to 1 at LENGTH. Both sides sample the same row of the picture, so
    // the light varies only lengthwise.
    const auto corner = [this](float side, float along) {
        return Vertex{{side * ROAD_WIDTH / 2, 0, along * LENGTH},
                      TextureOffset + TextureTiling * Vec2(along, 0.5f),
                      Tint.WithAlpha(Tint.a * (1 - along))};
    };
    pass.Add({.Picture = Picture->Sheet.get(),
              .SortingOrder = StageOrder::ROAD_WAVE,
              .Blending = Blend::Additive,
              .Wrapping = Wrap::Repeat},
             {corner(-1, 0), corner(1, 0), corner(1, 1), corner(-1, 1)});
}
} // namespace Zendrik::Tunefurs
