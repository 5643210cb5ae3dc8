// Particle effects that live in pools.
#pragma once

#include "engine/Scene/Component.h"
#include "framework/Namespace.h"

#include <vector>

namespace Engine
{
class ParticleSystem;
}

namespace Zendrik
{
class ObjectFx : public Component
{
public:
    Handle<ParticleSystem> _fx; // left empty, it is the one on this object

    ParticleSystem& Fx() const;
    GameObject& Transform() const { return Object(); }

    virtual void Play();

protected:
    void Awake() override;
};
} // namespace Zendrik

// The splash of a cushion. State 2 is the grander one of a circle cushion.
class ObjectHitFx final : public Zendrik::ObjectFx
{
public:
    std::vector<Engine::Handle<Engine::ParticleSystem>> _fxState2;

    void ActiveState(int state);

private:
    int _curState = 1;
};
