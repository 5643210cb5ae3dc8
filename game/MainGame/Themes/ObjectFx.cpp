/*
 * Plays a particle effect, and shows or hides a splash's extra layers as its state changes.
 */
#include "game/MainGame/Themes/ObjectFx.h"

#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/GameObject.h"

namespace Zendrik
{
void ObjectFx::Awake()
{
    if (!_fx)
        _fx = Object().Find<ParticleSystem>();
}

ParticleSystem& ObjectFx::Fx() const
{
    return *_fx;
}

void ObjectFx::Play()
{
    _fx->Play();
}
} // namespace Zendrik

void ObjectHitFx::ActiveState(int state)
{
    // The exchange stores even a state that is then ignored, so a repeat returns early.
    if (std::exchange(_curState, state) == state || (state != 1 && state != 2))
        return;
    for (const auto& fx : _fxState2)
        fx->Object().SetActive(state == 2);
}
