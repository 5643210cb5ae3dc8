/*
 * Runs a long note as a ride between two pads. The first stretches a strip to the end of the note,
 * takes hold of the cat on landing and, in LateUpdate, turns the cat's place into trails and fill.
 * The end pad releases the ride and then makes the cat jump. AimAtEnd sets the strip's length,
 * which bounds the progress shown, so it has to run before ShowProgress.
 */
#include "game/MainGame/Cushions/NoteCushionSlide.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Services.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Cat/CatMovementController.h"
#include "game/MainGame/Notes/NoteFish.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "game/MainGame/Themes/ThemesInGameDatabase.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float OVERRUN = 2;     // how far the trails may pass the end of the strip
constexpr float FILL_LAG = 0.1f; // of the fill behind the trails
} // namespace

void NoteCushionSlide::Init(NoteFish* fish, const TileData* nextTileData)
{
    _isPlayFx = false;
    _mainBox->SetEnabled(true);
    NoteCushion::Init(fish, nextTileData);
    view->Local.Position.y = VIEW_POS_Y;

    // Without an end tile the target is the pad itself, which leaves a strip of just the 0.5 lead.
    m_end = Trans().Local.Position;
    if (nextTileData)
        m_end = {nextTileData->posX, 0, nextTileData->posZ()};
    AimAtEnd();
    _durationMoveEnd = _sizeRoad / SpeedGameController::CurrentRunSpeed;
    ShowProgress(0);
    _maskLongNote->SetEnabled(false);
}

void NoteCushionSlide::OnDisable()
{
    _following = nullptr;
    NoteCushion::OnDisable();
}

void NoteCushionSlide::AimAtEnd()
{
    const Vec3 way = m_end - Trans().Local.Position;
    _sizeRoad = way.z + STRIP_LEAD;
    _longNote->Size = {STRIP_WIDTH, _sizeRoad};
    view->Local.Rotation = Euler(0, Degrees(std::atan2(way.x, way.z)), 0);
    _posTriggerEnd->Local.Position = {0, 0, way.z};
}

void NoteCushionSlide::OnTriggered(CatController& cat)
{
    if (IsTriggered || !TF_GamePlay::IsPlaying())
        return;
    // The effects start on the first landing after Init and not on a later one, even if
    // IsTriggered has been cleared in between.
    if (!std::exchange(_isPlayFx, true))
    {
        ShowProgress(0);
        _fxHitLongNote->Play();
        _fxTrailL->Play();
        _fxTrailR->Play();
        _maskLongNote->SetEnabled(true);
    }
    _mainBox->SetEnabled(false);
    IsTriggered = true;
    anim->SetTrigger(JUMP_ANIM);
    view->Local.Position.y = VIEW_POS_Y;
    _following = cat.Trans();
    cat.OnAttachSlider(*this);
    cat.mover->DorotateLoop(_durationMoveEnd, false);
}

void NoteCushionSlide::LateUpdate()
{
    if (!_following)
        return;
    const float ridden = _following->WorldPosition().z - view->WorldPosition().z + STRIP_LEAD;
    ShowProgress(std::clamp(ridden, 0.0f, _sizeRoad + OVERRUN));
}

// The distance counts from the strip's start, 0.5 before the note. On a strip of 6.5, a distance
// of 3 puts the trails at z = 2.5 and makes the fill 2.9 long; the limit in LateUpdate, 8.5, puts
// them at 8 while the fill stops at 6.5.
void NoteCushionSlide::ShowProgress(float distance)
{
    _fxTrailL->Object().Local.Position.z = _fxTrailR->Object().Local.Position.z = distance - STRIP_LEAD;
    _maskLongNote->Size.y = std::clamp(distance - FILL_LAG, 0.0f, _sizeRoad);
}

void NoteCushionSlide::RemoveFollowing()
{
    OnDone(ThemesInGameDatabase::Instance().GetCurrentTheme());
    _following = nullptr;
    anim->SetTrigger(JUMP_ANIM);
    _maskLongNote->SetEnabled(false);
    _fxTrailL->Stop();
    _fxTrailR->Stop();
}

void NoteCushionSlide::SetViewRevive()
{
    RaiseUp();
    view->Local.Position.y = VIEW_REVIVE_POS_Y;
    AimAtEnd(); // its start has been moved under the cat
    Use<Physics>().Teleport(Object());
}

void NoteCushionSlideEnd::OnTriggered(CatController& cat)
{
    // A second contact must not release the ride or start the jump again.
    if (std::exchange(IsTriggered, true))
        return;
    anim->SetTrigger(JUMP_ANIM);
    cat.ReleaseCushionSlide();
    cat.OnTriggerJump(*noteFish);
}
} // namespace Zendrik::Tunefurs
