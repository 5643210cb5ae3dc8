// Aims the camera for the shape of the screen, so that on any of them the road fits, the horizon lies at the same
// height and the scenery stands on it.
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "framework/Namespace.h"

namespace Engine
{
class Camera;
}

namespace Zendrik::Tunefurs
{
class StageFraming final : public Component
{
public:
    Handle<Camera> Eye;
    Handle<GameObject> Horizon; // a child of the camera; below it, a unit is a pixel of a scenery sheet

    Vec3 CameraPosition{0};   // on a 9:16 screen or a wider one
    float HorizonFromTop = 0; // of the screen's height

protected:
    void Awake() override { Frame(); }
    void LateUpdate() override { Frame(); }

private:
    void Frame();

    Vec2 m_framedSize{0};
};
} // namespace Zendrik::Tunefurs
