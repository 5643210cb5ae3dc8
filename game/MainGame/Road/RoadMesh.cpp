/*
 * Draws the stretch of a road piece that lies between the eye and its far limit: the textured top,
 * a shadow along each side, and the ends. Draw clips the span first, and the picture rows and
 * shadows then follow the clipped span. An end is drawn only if the clipping has left it in place.
 */
#include "game/MainGame/Road/RoadMesh.h"

#include "engine/Render/WorldPass.h"
#include "engine/Scene/GameObject.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float HALF_WIDTH = ROAD_WIDTH / 2;
constexpr float SHADOW_WIDTH = 1.1f;
constexpr Color SHADOW = Color::Hex(0x24163A, 0.34f);
constexpr Color INK = Color::Hex(0x3B2748);
constexpr Color END_FACE = Color::Hex(0x9C88AC);
constexpr float INK_DEPTH = 0.09f;

void DrawShadows(WorldPass& pass, float nearZ, float farZ)
{
    for (const float side : {-1.0f, 1.0f})
    {
        const float inner = side * HALF_WIDTH;
        // The shadow fades from the road's edge to nothing at this outer line.
        const float outer = side * (HALF_WIDTH + SHADOW_WIDTH);
        pass.Add({.SortingOrder = StageOrder::ROAD_SHADOW}, {{{{inner, FLOOR_Y, nearZ}, {}, SHADOW},
                                                              {{outer, FLOOR_Y, nearZ}, {}, SHADOW.WithAlpha(0)},
                                                              {{outer, FLOOR_Y, farZ}, {}, SHADOW.WithAlpha(0)},
                                                              {{inner, FLOOR_Y, farZ}, {}, SHADOW}}});
    }
}

// From the edge `from` (a y and a z) to the edge `to`, across the whole road.
Quad Across(Vec2 from, Vec2 to, Vec2 rows = Vec2(0), Color tint = WHITE)
{
    return {{{{-HALF_WIDTH, from}, {0, rows.x}, tint},
             {{HALF_WIDTH, from}, {1, rows.x}, tint},
             {{HALF_WIDTH, to}, {1, rows.y}, tint},
             {{-HALF_WIDTH, to}, {0, rows.y}, tint}}};
}
} // namespace

float RoadMesh::EndZ() const
{
    return Object().WorldPosition().z + Length;
}

void RoadMesh::Draw(WorldPass& pass)
{
    const View& eye = pass.Eye();
    const float start = Object().WorldPosition().z;
    const float end = EndZ();
    const float nearZ = std::max(start, eye.Position.z);
    // Dividing by Forward.z carries the limit over to the z axis for a tilted eye: an end of 80
    // with a Forward.z of 0.8 reaches 100 ahead. The eye must look toward +z.
    const float farZ = std::min(end, eye.Position.z + eye.Distance.End / eye.Forward.z);
    if (!Picture || farZ <= nearZ)
        return;

    // The picture's top lies toward +z. Whole repeats are left out, to keep the coordinates small and exact.
    const float origin = PatternOrigin ? PatternOrigin->WorldPosition().z : start;
    // With the origin at 0 and a span from 10 to 18, the near row is -2.5 cut to -0.5, and the far
    // row is two repeats lower, -2.5.
    const float nearRow = std::fmod((origin - nearZ) / TILE_LENGTH, 1.0f);
    Surface surface{.Picture = Picture->Sheet.get(), .SortingOrder = SortingOrder, .Wrapping = Wrap::Repeat};
    pass.Add(surface, Across({0, nearZ}, {0, farZ}, {nearRow, nearRow - (farZ - nearZ) / TILE_LENGTH}));
    DrawShadows(pass, nearZ, farZ);

    // The ends lie under the tops, so a piece that adjoins hides them.
    surface.SortingOrder = StageOrder::ROAD_END;
    // Exact comparison works here, since max and min return one of their arguments unchanged.
    if (nearZ == start)
    {
        pass.Add(surface, Across({0, start}, {FLOOR_Y, start}, Vec2(0.35f), END_FACE));
        pass.Add(surface, Across({0, start}, {-INK_DEPTH, start}, Vec2(0), INK));
        pass.Add(surface, Across({FLOOR_Y + INK_DEPTH, start}, {FLOOR_Y, start}, Vec2(0), INK));
    }
    if (farZ == end)
        pass.Add(surface, Across({0, end}, {0, end + 2 * INK_DEPTH}, Vec2(0), INK));
}
} // namespace Zendrik::Tunefurs
