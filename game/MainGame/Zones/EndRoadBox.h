// The trigger at the far end of a road segment, which hides the segment once the cat has left it behind.
#pragma once

#include "engine/Scene/GameObject.h"
#include "game/MainGame/Run/Contacts.h"

namespace Engine
{
class ParticleSystem;
}

namespace Zendrik::Tunefurs
{
class SimpleRoad;

class EndRoadBox final : public Component
{
public:
    Handle<BoxCollider> col;
    Handle<ParticleSystem> jumpFx;
    float radius = 0;

    void Init(float startTime, SimpleRoad& simpleRoad);
    void ResetTrigger();
    GameObject& Trans() const { return Object(); }

private:
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerStay(const Contact& contact) override;

    Handle<SimpleRoad> _simpleRoad;
    Handle<CatController> _cat;
    float _startTime = 0;
};

} // namespace Zendrik::Tunefurs
