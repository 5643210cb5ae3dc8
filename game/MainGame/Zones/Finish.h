// The end of a song's road: the finish line, the road beyond it, and the trigger after the last row of coins.
#pragma once

#include "engine/Render/Sprite.h"
#include "engine/Scene/GameObject.h"
#include "game/MainGame/Run/Contacts.h"

namespace Engine
{
class ParticleSystem;
class SkeletonAnimation;
} // namespace Engine

namespace Zendrik::Tunefurs
{
class PoolContainer;
class RoadMesh;

class FinishTrigger final : public Component, public ITrigger
{
public:
    Handle<SkeletonAnimation> anim; // the banner
    Handle<ParticleSystem> fxDissolve;
    Handle<BoxCollider> col;
    float TimeMoveToEndCoin = 0;

    void SetActive(bool isActive);
    void OnTriggered(CatController& cat) override;
};

class FinishCoinRoad final : public Component
{
public:
    Handle<PoolContainer> poolContainer;

private:
    void OnTriggerEnter(const Contact& contact) override;
};

class RoadEndGame final : public Component
{
public:
    Handle<RoadMesh> _spriteRoad;

    void SetUp(SpriteRef spriteRoad, float length);
};
} // namespace Zendrik::Tunefurs
