// The stretches between road segments. Each lights up along its length when the cat enters it.
#pragma once

#include "engine/Scene/GameObject.h"
#include "game/MainGame/Run/Contacts.h"

namespace Engine
{
class ParticleSystem;
}

namespace Zendrik::Tunefurs
{
class RoadMesh;

class RoadZone : public Component, public ITrigger
{
public:
    float offset = 0; // left free at both ends
    Handle<BoxCollider> boxCollider;
    Handle<RoadMesh> bridge; // may be absent
    Handle<GameObject> fxGroup;
    std::vector<Handle<ParticleSystem>> lineFxs;
    std::vector<Handle<ParticleSystem>> lineBlinkFxs;

    void SetUp(Vec3 startPosition, float roadHeight);
    void OnTriggered(CatController& cat) override;

private:
    bool _isTriggered = false;
};

// No ground: the cat hops from cushion to cushion.
class BlankRoad final : public RoadZone
{
};

// A bridge that the cat runs along, up to a jump pad.
class CharacterRoadInGame final : public RoadZone
{
};

} // namespace Zendrik::Tunefurs
