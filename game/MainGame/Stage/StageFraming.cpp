#include "game/MainGame/Stage/StageFraming.h"

#include "engine/Core/Screen.h"
#include "engine/Core/Services.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "game/MainGame/Stage/StageLayout.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr Vec2 DESIGN_SIZE{1080, 1920};
constexpr float SCENERY_WIDTH = 1440;
constexpr float SKY_DEPTH = HORIZON_Z + 30;
} // namespace

void StageFraming::Frame()
{
    const Vec2 size = Use<Screen>().Size();
    if (size == m_framedSize || size.x <= 0 || size.y <= 0)
        return;
    m_framedSize = size;

    // On a screen narrower than the design the camera backs away from the cat, until the same width is in view.
    const float aspect = size.x / size.y;
    const float retreat = std::max(1.0f, DESIGN_SIZE.x / DESIGN_SIZE.y / aspect);
    const Vec3 position = CameraPosition * retreat;
    Transform& camera = Eye->Object().Local;
    camera.Position = {camera.Position.x, position.y, position.z};

    // Slopes are heights in the picture over depths before the camera.
    const float topSlope = std::tan(Radians(Eye->FieldOfView / 2));
    const float horizonSlope = topSlope * (1 - 2 * HorizonFromTop);
    const float horizonDip = std::atan2(position.y - FLOOR_Y, HORIZON_Z - position.z);
    camera.Rotation = Euler(Degrees(horizonDip + std::atan(horizonSlope)), 0, 0);

    const float pixelsHigh = std::min(DESIGN_SIZE.y * retreat, SCENERY_WIDTH / aspect);
    Horizon->Local.Position = {0, horizonSlope * SKY_DEPTH, SKY_DEPTH};
    Horizon->Local.Scale = Vec3(2 * topSlope * SKY_DEPTH / pixelsHigh);
}
} // namespace Zendrik::Tunefurs
