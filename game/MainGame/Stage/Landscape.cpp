#include "game/MainGame/Stage/Landscape.h"

#include "engine/Render/WorldPass.h"
#include "engine/Scene/GameObject.h"
#include "game/MainGame/Stage/StageLayout.h"

namespace Zendrik::Tunefurs
{
void Sky::Draw(WorldPass& pass)
{
    if (!Picture)
        return;
    constexpr float OVERLAP = 4; // pixels, so that no shake opens a crack
    const View& eye = pass.Eye();
    const Vec3 horizon = eye.ToScreen(Object().WorldPosition());
    const auto corner = [&](Vec2 point) {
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
    const float slid = std::fmod(Object().WorldPosition().z, TILE_SIZE);
    const auto corner = [&](float side, float z) {
        const float x = eye.Position.x + side * (eye.HalfExtentAt(eye.DepthOf({0, FLOOR_Y, z})).x + 1);
        return Vertex{{x, FLOOR_Y, z}, Vec2(x, slid - z) / TILE_SIZE};
    };
    const float nearZ = eye.Position.z;
    pass.Add({.Picture = Picture->Sheet.get(),
              .SortingOrder = StageOrder::FLOOR,
              .Blending = Blend::Opaque,
              .Wrapping = Wrap::Repeat,
              .Haze = Hazing::Tint},
             {corner(-1, nearZ), corner(1, nearZ), corner(1, HORIZON_Z), corner(-1, HORIZON_Z)});

    // The haze climbs a little way up the scenery, which would otherwise stand on a ruled line.
    constexpr float MIST_HEIGHT = 3.5f;
    const auto mist = [&](float side, float rise) {
        return Vertex{corner(side, HORIZON_Z).Position + Vec3(0, rise * MIST_HEIGHT, 0),
                      {},
                      eye.Distance.Tint.WithAlpha(1 - rise)};
    };
    pass.Add({.SortingOrder = StageOrder::ROAD_SHADOW, .Haze = Hazing::None},
             {mist(-1, 0), mist(1, 0), mist(1, 1), mist(-1, 1)});
}
} // namespace Zendrik::Tunefurs
