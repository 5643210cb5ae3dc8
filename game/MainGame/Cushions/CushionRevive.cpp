/*
 * Runs a pad that has no fish: Setup clears it through Init, and the first touch sends the cat off
 * with the stored song time.
 */
#include "game/MainGame/Cushions/CushionRevive.h"

#include "engine/Animation/Animator.h"
#include "game/MainGame/Cat/CatController.h"

namespace Zendrik::Tunefurs
{
void CushionRevive::Setup(Vec3 position, float startTime)
{
    Init(nullptr, nullptr);
    _startTime = startTime;
    // Only the depth goes on the pad itself; the sideways place goes on the view.
    Trans().Local = {.Position = {0, 0, position.z}};
    view->Local.Position.x = position.x;
}

void CushionRevive::OnTriggered(CatController& cat)
{
    if (std::exchange(IsTriggered, true))
        return;
    anim->SetTrigger(JUMP_ANIM);
    cat.OnTriggerJumpCustom(_startTime);
}
} // namespace Zendrik::Tunefurs
