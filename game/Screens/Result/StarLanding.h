// A won star. When it is shown it drops into its socket, squashes and throws sparks.
#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/UI/Place.h"
#include "framework/Namespace.h"

namespace Engine
{
class CanvasParticles;
}

namespace Zendrik::Tunefurs::UI
{
class StarLanding final : public Component
{
public:
    Handle<GameObject> Star;
    Handle<CanvasParticles> Ring;
    Handle<CanvasParticles> Sparks;

private:
    void OnEnable() override;
    void Land();
};

// An empty socket, and in it the hidden star, which is returned.
GameObject& StarSocket(GameObject& parent, float tilt, const Place& place);
} // namespace Zendrik::Tunefurs::UI
