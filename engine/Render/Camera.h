// The eye through which the world is drawn: it looks along its object's z axis. The one enabled last is used.
#pragma once

#include "engine/Render/View.h"
#include "engine/Scene/Component.h"

namespace Engine
{
class Camera final : public Component, public Lens
{
public:
    Color Background = BLACK;
    Haze Distance;

    View CurrentView() const;

    // Screen points are pixels from the bottom left, with the depth before the camera as z.
    Vec3 WorldToScreenPoint(Vec3 point) const { return CurrentView().ToScreen(point); }
    Vec3 ScreenToWorldPoint(Vec3 point) const { return CurrentView().ToWorld(point); }

private:
    void OnEnable() override;
    void OnDisable() override;
};
} // namespace Engine
