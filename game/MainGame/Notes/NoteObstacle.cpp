/*
 * A spike that grows in when enabled and, unless auto play is on, posts the cat's death when
 * touched.
 */
#include "game/MainGame/Notes/NoteObstacle.h"

#include "engine/Tween/Tween.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/Observer/EventDispatcher.h"
#include "game/MainGame/Run/TF_GamePlay.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float GROW_SECONDS = 0.3f;
}

void NoteObstacle::OnEnable()
{
    ScaleTo(*_view, Vec3(1), GROW_SECONDS).SetEase(Ease::OutBack);
}

void NoteObstacle::OnDisable()
{
    // The tween must stop first, or it could undo the zero scale from which the next growth
    // starts.
    KillTweens(*_view);
    _view->Local.Scale = Vec3(0);
}

void NoteObstacle::OnTriggered(CatController&)
{
    if (!ZKGameConfig::Instance().DebugConfig.IsAutoPlay)
        PostEvent(*this, TunefursEventID::OnCatDie, LoseReason::OnSpike);
}
} // namespace Zendrik::Tunefurs
