/*
 * Draws the backdrop of the play scene as a few large quads that are worked out anew from the
 * camera on each draw. Sky fills the screen from just below its object's height upwards. Floor
 * lays a tiled plane from the camera's z to the horizon, leaves out the part that the road hides,
 * and ends by drawing a strip of mist over the seam. Both draw nothing while they have no picture,
 * so a missing floor picture takes the mist away too.
 */
#include "game/MainGame/Stage/Landscape.h"

#include "engine/Render/WorldPass.h"
#include "engine/Scene/GameObject.h"
#include "game/MainGame/Road/RoadMainGameManager.h"
#include "game/MainGame/Stage/StageLayout.h"

namespace Zendrik::Tunefurs
{
namespace
{
// Half the road is 2.9, so the floor reaches 2.8 and slips 0.1 under the soft edge on either side.
constexpr float COVERED_X = ROAD_WIDTH / 2 - 0.1f; // the road's picture has a soft edge
constexpr float MIST_HEIGHT = 3;

// An x of the floor that is beside both the picture and the road.
float EdgeOfView(const View& eye, float side, float z)
{
    // The extra road width matters close to the camera, where the view is narrow: with a half
    // extent of 0 the edge is still 5.8 from the camera, beyond the 2.8 where the floor's side
    // strips begin.
    return eye.Position.x + side * (eye.HalfExtentAt(eye.DepthOf({0, FLOOR_Y, z})).x + ROAD_WIDTH);
}

// The haze climbs a little way up the scenery, which would otherwise stand on a ruled line.
void DrawMist(WorldPass& pass)
{
    const View& eye = pass.Eye();
    const auto corner = [&eye](float side, float rise) {
        const Vec3 position{EdgeOfView(eye, side, HORIZON_Z), FLOOR_Y + rise * MIST_HEIGHT, HORIZON_Z};
        // Full tint at the floor, nothing 3 units higher. The colour is that of the haze itself,
        // which is why the quad is drawn without hazing.
        return Vertex{position, {}, eye.Distance.Tint.WithAlpha(1 - rise)};
    };
    pass.Add({.SortingOrder = StageOrder::ROAD_SHADOW, .Haze = Hazing::None},
             {corner(-1, 0), corner(1, 0), corner(1, 1), corner(-1, 1)});
}
} // namespace

void Sky::Draw(WorldPass& pass)
{
    if (!Picture)
        return;
    constexpr float OVERLAP = 4; // pixels, so that no shake opens a crack
    const View& eye = pass.Eye();
    const Vec3 horizon = eye.ToScreen(Object().WorldPosition());
    const auto corner = [&](Vec2 point) {
        // Works in pixels with y pointing up. With the horizon at 1200 on a screen 1920 high the
        // quad runs from 1196 to 1920, and the floor, sorted later, covers the overlap.
        const Vec2 pixel{point.x * eye.Size.x, Lerp(horizon.y - OVERLAP, eye.Size.y, point.y)};
        return Vertex{eye.ToWorld({pixel, horizon.z}), Picture->Uv(point)};
    };
    pass.Add({.Picture = Picture->Sheet.get(),
              .SortingOrder = StageOrder::SKY,
              .Blending = Blend::Opaque,
              .Haze = Hazing::None},
             {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Floor::Draw(WorldPass& pass)
{
    if (!Picture)
        return;
    const View& eye = pass.Eye();
    const Surface surface{.Picture = Picture->Sheet.get(),
                          .SortingOrder = StageOrder::FLOOR,
                          .Blending = Blend::Opaque,
                          .Wrapping = Wrap::Repeat,
                          .Haze = Hazing::Tint};
    // The remainder keeps the texture coordinates small however far the road has run, and
    // repeating tiles hide the wrap: an object at z -20 and one at -12 both give -4, hence the
    // same picture.
    const float slid = std::fmod(Object().WorldPosition().z, TILE_SIZE);
    const auto point = [slid](float x, float z) { return Vertex{{x, FLOOR_Y, z}, Vec2(x, slid - z) / TILE_SIZE}; };

    const float nearZ = eye.Position.z;
    // The middle strip is skipped up to the first break in the road or the start of the haze,
    // whichever is nearer. Beyond that the floor is drawn under the road as well.
    const float coveredZ = std::min(Road->UnbrokenUntil(nearZ), nearZ + eye.Distance.Start);
    // Each side is cut in two at coveredZ, so that its corners there coincide with those of the
    // middle strip and no crack opens along the joint.
    for (const float side : {-1.0f, 1.0f})
        for (const auto& [from, to] : {std::pair{nearZ, coveredZ}, {coveredZ, HORIZON_Z}})
            pass.Add(surface, {point(side * COVERED_X, from), point(EdgeOfView(eye, side, from), from),
                               point(EdgeOfView(eye, side, to), to), point(side * COVERED_X, to)});
    pass.Add(surface, {point(-COVERED_X, coveredZ), point(COVERED_X, coveredZ), point(COVERED_X, HORIZON_Z),
                       point(-COVERED_X, HORIZON_Z)});
    DrawMist(pass);
}
} // namespace Zendrik::Tunefurs
