// Between the world and a canvas.
#pragma once

#include "engine/UI/Canvas.h"
#include "framework/Namespace.h"

namespace Engine
{
class Camera;
}

namespace Zendrik::UIExtensions
{
inline float GetScaleFactor(const CanvasScaler& scaler)
{
    return scaler.ScaleFactor();
}

// Where the camera sees the position, kept on the screen, in units from the canvas's centre.
Vec2 UIToWorldPosition(const Canvas& canvas, const Camera& camera, Vec3 worldPosition);

// The point of the canvas over which the main camera sees the position, in world space.
Vec3 WorldToUISpace(const Canvas& canvas, Vec3 worldPosition);
} // namespace Zendrik::UIExtensions
