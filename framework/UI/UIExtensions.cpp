/*
 * Projects a world position through a camera and expresses the result on a canvas, either as an
 * offset from its centre or as a point in world space.
 */
#include "framework/UI/UIExtensions.h"

#include "engine/Core/Screen.h"
#include "engine/Core/Services.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/UI/RectTransform.h"

namespace Zendrik::UIExtensions
{
Vec2 UIToWorldPosition(const Canvas& canvas, const Camera& camera, Vec3 worldPosition)
{
    const Vec2 viewport = Vec2(camera.WorldToScreenPoint(worldPosition)) / Use<Screen>().Size();
    // A viewport x of 0.75 on a canvas 1080 wide gives (0.75 - 0.5) * 1080 = 270. Positions off
    // the screen end up on its edge.
    return (Vec2(Clamp01(viewport.x), Clamp01(viewport.y)) - 0.5f) * canvas.Size();
}

Vec3 WorldToUISpace(const Canvas& canvas, Vec3 worldPosition)
{
    const Camera* camera = Use<Renderer>().MainCamera();
    ENGINE_ASSERT(camera);
    // The screen point becomes local to the canvas, and a depth of 0 then puts it on the canvas's
    // plane.
    const Vec2 local = UIFrame::Of(canvas.Object()).FromScreen(camera->WorldToScreenPoint(worldPosition));
    return canvas.Object().World().Apply({local, 0});
}
} // namespace Zendrik::UIExtensions
