/*
 * Plays out the end of a song: the finish line dissolves its banner and starts the cat's
 * DorotateLoop, and the trigger beyond the coins hands over to the pool container.
 */
#include "game/MainGame/Zones/Finish.h"

#include "engine/Animation/SkeletonAnimation.h"
#include "engine/Particles/ParticleSystem.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Cat/CatMovementController.h"
#include "game/MainGame/Road/RoadMesh.h"
#include "game/MainGame/Run/PoolContainer.h"

namespace Zendrik::Tunefurs
{
void FinishTrigger::SetActive(bool isActive)
{
    Object().SetActive(isActive);
    col->SetEnabled(isActive);
}

void FinishTrigger::OnTriggered(CatController& cat)
{
    fxDissolve->Play();
    anim->SetAnimation(0, "dissolve", Playback::Once);
    // With the collider off, the dissolve isn't started twice; SetActive(true) arms the line
    // again.
    col->SetEnabled(false);
    cat.mover->DorotateLoop(TimeMoveToEndCoin, false);
}

void FinishCoinRoad::OnTriggerEnter(const Contact&)
{
    poolContainer->StopMoveAndForceCatRunOut();
}

void RoadEndGame::SetUp(SpriteRef spriteRoad, float length)
{
    _spriteRoad->Picture = std::move(spriteRoad);
    _spriteRoad->Length = length;
}
} // namespace Zendrik::Tunefurs
