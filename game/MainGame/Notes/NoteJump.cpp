/*
 * Ties a pad to a fish and, at the first touch after Init, plays the launch and hands that fish to
 * the cat's jump.
 */
#include "game/MainGame/Notes/NoteJump.h"

#include "engine/Animation/Animator.h"
#include "engine/Particles/ParticleSystem.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Notes/NoteFish.h"

namespace Zendrik::Tunefurs
{
void NotePad::Init(NoteFish& fish)
{
    noteFish = fish;
    _isTriggered = false;
}

void NoteJump::OnTriggered(CatController& cat)
{
    if (std::exchange(_isTriggered, true))
        return;
    anim->SetTrigger(JUMP_ANIM);
    launchFx->Play();
    cat.OnTriggerJump(*noteFish);
}
} // namespace Zendrik::Tunefurs
