/*
 * Tests a note's reach across the road, resets a fish for its tile, and lets it be taken once: the
 * flags change first, then the view and the effect, and the cat is told last.
 */
#include "game/MainGame/Notes/NoteFish.h"

#include "engine/Animation/Animator.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Tween/Tween.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Run/PoolContainer.h"

namespace Zendrik::Tunefurs
{
bool BaseNote::IsTrigger(const GameObject& other, float otherRadius) const
{
    // Only x counts, and touching edges are a hit: radii of 0.5 and 0.25 reach to a distance of
    // 0.75.
    return std::abs(Trans().Local.Position.x - other.Local.Position.x) <= radius + otherRadius;
}

void NoteFish::Init(PoolContainer& container, TileData& tile, bool isFirstNote, bool isLast)
{
    KillTweens(Trans());
    poolContainer = container;
    tileData = &tile;
    IsFistNote = isFirstNote;
    isLastNote = isLast;
    IsFinish = IsMissed = m_isEaten = _isNoteColorFull = false;

    // A fish is seen by growing in; one that cannot do that stays hidden.
    SetView(static_cast<bool>(anim));
    if (anim)
        anim->Play(APPEAR_ANIM, 0);
}

void NoteFish::OnTriggered(CatController& cat)
{
    // A note already counted as passed has this flag too, so it can no longer be eaten.
    if (std::exchange(IsFinish, true))
        return;
    m_isEaten = true;
    SetView(false);
    if (eatFx)
        eatFx->Play();
    poolContainer->RemoveNoteFish(*this);
    cat.OnTriggerFish(*this);
}

void NoteFish::SetStartAnim()
{
    // Starts at the clip's end, so the growing in is not played again.
    if (anim)
        anim->Play(APPEAR_ANIM, 1);
}

void NoteFish::ActiveAnim(bool isActive)
{
    if (anim)
        anim->SetEnabled(isActive);
    if (isActive)
        SetStartAnim();
}
} // namespace Zendrik::Tunefurs
