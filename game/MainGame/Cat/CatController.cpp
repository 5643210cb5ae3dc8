/*
 * Turns the cat's contacts into jumps, slides, scoring, vibration and clips. Contacts from the
 * cat's own collider and from the auto-play trigger meet in OnAutoTrigger, which passes the cat to
 * the touched object's ITrigger while a run is playing. Jumps all end in Leap, which gives the
 * mover and the animation the same duration, usually the distance to the target divided by the run
 * speed. Pausing and resuming go through PrepareToContinue and StartResuming, which depend on the
 * slide being followed and on m_isOnGround.
 */
#include "game/MainGame/Cat/CatController.h"

#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/Manager/GameManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "game/MainGame/Cat/CatAnimation.h"
#include "game/MainGame/Cat/CatMovementController.h"
#include "game/MainGame/Cat/CatSkinController.h"
#include "game/MainGame/Cushions/CushionRevive.h"
#include "game/MainGame/Cushions/NoteCushionSlide.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Notes/NoteFish.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "game/MainGame/Run/TF_GamePlay.h"

namespace Zendrik::Tunefurs
{
namespace
{
// From one tilted cushion to another.
constexpr float BANK_HEIGHT_FACTOR = 1.3f;
// Height added per unit that the cat stands off the centre of a tilted cushion.
constexpr float BANK_SLOPE = 0.5f;
constexpr float BANK_LIFT = 0.3f;

bool IsInclined(const NoteFish& fish)
{
    return fish.Tile().eventNoteData.shortNoteType == TypeShortNote::Inclined;
}
} // namespace

void CatController::OnEnable()
{
    RegisterListener(*this, TunefursEventID::OnStartMusic, &CatController::OnStartMusic);
}

void CatController::OnDisable()
{
    RemoveListener(*this, TunefursEventID::OnStartMusic, &CatController::OnStartMusic);
}

void CatController::Start()
{
    mover->Init();
    skin->Init(*this);
    anim->Init(*this);
    m_isOnGround = true;
    // Kinematic and without gravity from the start, so physics does not pull the cat away from
    // where the mover puts it.
    ActivePhysic(false);
}

CatAnimation& CatController::Anim() const
{
    return *anim;
}

void CatController::SetAnim(CatAnimation& animation)
{
    anim = animation;
    // The mover has to switch together with the animation, or it would keep the scroll object of
    // the former skin.
    mover->tranScroll = animation.ScrollTransform();
}

bool CatController::IsJumping() const
{
    return mover->IsJumping();
}

float CatController::SecondsUntil(const GameObject& roadObject) const
{
    // Ten units ahead at a speed of 8 is 1.25 s. An object already passed gives a negative time,
    // which Leap replaces.
    return (roadObject.WorldPosition().z - Trans().WorldPosition().z) / SpeedGameController::CurrentRunSpeed;
}

void CatController::OnStartMusic()
{
    SetAutoPlay(ZKGameConfig::Instance().DebugConfig.IsAutoPlay);
}

void CatController::OnFinishMusic()
{
    SetAutoPlay(false);
}

void CatController::SetAutoPlay(bool isOn)
{
    // Exactly one of the two is switched on, so a note is not reported through both.
    autoTrigger->Object().SetActive(isOn);
    mainCollider->SetEnabled(!isOn);
}

void CatController::OnTriggerEnter(const Contact& contact)
{
    OnAutoTrigger(contact.Other);
}

void CatController::OnAutoTrigger(BoxCollider& other)
{
    // Objects without an ITrigger are ignored, and so is every contact outside play.
    if (auto* trigger = other.Object().Find<ITrigger>(); trigger && TF_GamePlay::IsPlaying())
        trigger->OnTriggered(*this);
}

void CatController::OnTriggerFish(NoteFish& noteFish)
{
    const TileData& tile = noteFish.Tile();
    m_isOnGround = !tile.isInBlankRoad;
    // The end of a long side note over a gap has no road to run on, so the cat leaves the slide
    // and leaps to the next main note.
    if (tile.isInBlankRoad && !tile.isMainNote && tile.type == TileType::LongNoteEnd)
    {
        ReleaseCushionSlide();
        OnTriggerJump(noteFish);
    }
    else if (tile.type == TileType::LongNoteStart && (tile.isMainNote || !tile.isInBlankRoad))
        anim->PlayEatLongState(tile.duration);

    const float aside = std::abs(Trans().WorldPosition().x - noteFish.Trans().WorldPosition().x);
    // Only the sideways distance counts, and a fish for which IsNoteColorFull holds is perfect
    // however far aside it is.
    const bool isPerfect = noteFish.IsNoteColorFull() || aside <= TF_GameConfig::Instance().DistanceForPerfect;
    gamePlay->OnTakedNote(isPerfect ? TF_GamePlay::NoteState::Perfect : TF_GamePlay::NoteState::Great, tile.isMainNote);
    Vibrate(noteFish, isPerfect);
}

void CatController::Vibrate(const NoteFish& noteFish, bool isPerfect)
{
    if (Time::Now() <= m_nextTimeVibrate)
        return;
    // Set before the test for a perfect hit, so a merely great one also uses up the interval and
    // can silence a perfect one right after it.
    m_nextTimeVibrate = Time::Now() + TF_GameConfig::Instance().NoteVibrateRate;
    if (!isPerfect)
        return;
    const bool isSpecial = noteFish.Tile().eventNoteData.specialShortNoteType != TypeSpecialShortNote::None;
    using Kind = GameManager::VibrateNoteType;
    // A full-colour fish takes precedence over a special note when both apply.
    GameManager::Instance().CustomTriggerVibration(noteFish.IsNoteColorFull() ? Kind::CirleNote
                                                   : isSpecial                ? Kind::ButtonNote
                                                                              : Kind::NormalNote);
}

void CatController::OnTriggerJump(NoteFish& note)
{
    // The search goes by start time; with no main note left, the cat jumps to the finish.
    const NoteFish* next = poolContainer->FindNextMainNote(note.Tile().startTime);
    if (!next)
        return JumpToFinish();
    const float duration = SecondsUntil(next->Trans());
    if (!IsInclined(note) || !IsInclined(*next))
        return JumpTo(*next, duration, 1, 0);

    const float noteX = note.Trans().WorldPosition().x;
    // The sign mirrors the slope, so the outer edge is the higher one on both sides. For a note at
    // x = -2, a cat at -2.4 starts at -0.5 * -0.4 + 0.3 = 0.5, and one at -1.6 at 0.1.
    const float slope = noteX < 0 ? -BANK_SLOPE : BANK_SLOPE;
    JumpTo(*next, duration, BANK_HEIGHT_FACTOR, slope * (Trans().WorldPosition().x - noteX) + BANK_LIFT);
}

void CatController::OnTriggerJumpCustom(float startTime)
{
    // Takes the duration from the notes' start times, not from the distance, so it does not depend
    // on where the cat is now.
    if (const NoteFish* next = poolContainer->FindNextMainNote(startTime))
        JumpTo(*next, next->Tile().startTime - startTime, 1, 0);
    else
        JumpToFinish();
}

void CatController::JumpTo(const NoteFish& next, float duration, float heightMul, float startYOffset)
{
    Leap(duration, heightMul, startYOffset);
    // Describes the landing place and is set at take-off already; CheckFly reads it when the
    // flight ends.
    m_isOnGround = !next.Tile().isInBlankRoad;
}

void CatController::JumpToFinish()
{
    ForceJump((poolContainer->PosDesination() - Trans().WorldPosition().z) / SpeedGameController::CurrentRunSpeed);
}

void CatController::ForceJump(float duration)
{
    Leap(duration, 1, 0);
}

void CatController::Leap(float duration, float heightMul, float startYOffset)
{
    // With nothing in sight to land on, as before a long rest, the cat hops down onto the road.
    if (duration <= 0)
        duration = TF_GamePlay::SECOND_PER_TILE;
    mover->StartJump(duration, heightMul, startYOffset);
    anim->PlayJumpState(duration);
}

NoteCushionSlide* CatController::Slider() const
{
    // A slide that has stopped following counts as none, even while the handle still points to it.
    return follower && follower->IsFollowing() ? follower.Get() : nullptr;
}

void CatController::OnAttachSlider(NoteCushionSlide& slide)
{
    follower = slide;
}

void CatController::ReleaseCushionSlide()
{
    if (NoteCushionSlide* slide = Slider())
        slide->RemoveFollowing();
    // Cleared even if the slide had already let go, so no stale follower remains.
    follower = nullptr;
}

void CatController::SetDropping()
{
    // The jump stops first, so that it does not go on moving the cat during the drop.
    mover->StopJump();
    mover->SetDrop();
}

void CatController::ActivePhysic(bool isActive)
{
    rb->IsKinematic = !isActive;
    rb->UseGravity = isActive;
}

void CatController::ActiveWings(bool isActive)
{
    // Attached anew each time, because a change of skin brings another attach point; resetting
    // Local then removes any offset from the old one.
    wings->SetParent(anim->WingsAttachPoint());
    wings->Local = {};
    wings->SetActive(isActive);
    anim->PlayAnimFly();
    if (isActive)
        StartRoutine(CheckFly());
}

Task CatController::CheckFly()
{
    // Checks once per frame until immortality ends. In the air the current clip is left alone, and
    // only a cat on the ground goes back to running.
    while (TF_GamePlay::IsImmortal)
        co_await NextFrame();
    if (m_isOnGround)
        anim->PlayRunState();
}

void CatController::PrepareToContinue()
{
    anim->PlayIdleState();
    ActivePhysic(false);
    mover->StopDroping();
    if (NoteCushionSlide* slide = Slider())
    {
        // Brings the slide to where the cat stands, so that StartResuming can carry on with it.
        slide->Trans().SetWorldPosition(Trans().WorldPosition());
        slide->SetViewRevive();
    }
}

void CatController::StartResuming()
{
    // An untriggered revive cushion comes before a followed slide, and plain running is the last
    // resort.
    if (CushionRevive* revive = poolContainer->cushionRevive.Get(); revive && !revive->IsTriggered)
    {
        m_isOnGround = false;
        anim->PlayRunState();
        revive->OnTriggered(*this);
    }
    else if (const NoteCushionSlide* slide = Slider())
    {
        // PlayRunState comes first because it ends the idling, which PlayEatLongState does not do.
        anim->PlayRunState();
        anim->PlayEatLongState(slide->Tile().duration);
    }
    else
    {
        m_isOnGround = true;
        anim->PlayRunState();
    }
}

void CatController::Scroll()
{
    anim->PlayScrollState();
}

bool CatController::IsOverlapNoteCollider() const
{
    const Vec3 position = Trans().WorldPosition();
    // The capsule reaches from the cat's position to one unit below it, so notes under the cat
    // count as well.
    return Use<Physics>().OverlapsCapsule(position, position - Vec3(0, 1, 0), radius, noteMask);
}

void CatAutoTrigger::Update()
{
    // Undone every frame, so the trigger box stays aligned with the world however the cat turns.
    Object().SetWorldRotation(NO_ROTATION);
}

void CatAutoTrigger::OnTriggerEnter(const Contact& contact)
{
    // Passes the contact on to the cat, which applies the same checks as for its own collider.
    if (catController)
        catController->OnAutoTrigger(contact.Other);
}
} // namespace Zendrik::Tunefurs
