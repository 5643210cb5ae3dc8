/*
 * Drives one model's animator, alternating normal and special idles outside play and fitting jump
 * and eating clips to the time available. Clip changes mostly pass through SetAnim, which
 * remembers the current clip so that its trigger can be withdrawn. The timed jumps and the long
 * note run as coroutines that switch clips after a wait, so a state that must not be overridden
 * stops them first.
 */
#include "game/MainGame/Cat/CatAnimation.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Random.h"
#include "engine/Core/Services.h"
#include "engine/Core/Time.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Cat/CatMovementConfig.h"
#include "game/MainGame/Run/TF_GamePlay.h"

namespace Zendrik::Tunefurs
{
CatAnimation::CatAnimation(Animator& animator, GameObject& wingsAttach, GameObject& scroll)
    : data(CatAnimDataList::Instance()), movementConfig(CatMovementConfig::Instance()), anim(animator),
      wingsAttachPoint(wingsAttach), _scrollTransform(scroll)
{
}

void CatAnimation::Init(CatController& catController)
{
    controller = catController;
    PlayIdleState();
}

void CatAnimation::SetAnim(const CatAnimData& animData, float speed)
{
    // A trigger not yet consumed would otherwise start its clip later, over the new one.
    if (currentData && currentData->ParamType == AnimParamType::Trigger)
        anim->ResetTrigger(currentData->ParamName());
    anim->Speed = speed;
    currentData = &animData;
    if (animData.ParamType == AnimParamType::Bool)
        anim->SetBool(animData.ParamName(), true);
    else
        anim->SetTrigger(animData.ParamName());
}

void CatAnimation::Update()
{
    if (!TF_GamePlay::IsPlaying())
        UpdateIdle();
}

void CatAnimation::PlayIdleState()
{
    // UpdateIdle flips the special flag, so setting it here makes the normal idle come first; the
    // time set to now lets that happen at once.
    isIdling = isSpecialIdleState = true;
    nextTimeToChangeIdleState = Time::Now();
    StopAllRoutines();
    UpdateIdle();
}

void CatAnimation::UpdateIdle()
{
    if (!isIdling || Time::Now() < nextTimeToChangeIdleState)
        return;
    isSpecialIdleState = !isSpecialIdleState;
    Object().Local.Rotation = Euler(0, 180, 0);
    // SetAnim never clears a bool, so the previous special idle would stay requested.
    for (const CatAnimData& special : data.SpecialIdles)
        anim->SetBool(special.ParamName(), false);

    const CatAnimData& idle = isSpecialIdleState ? data.GetSpecialIdle() : data.NormalIdle;
    SetAnim(idle, 1);
    nextTimeToChangeIdleState =
        Time::Now() + Use<Random>().Range(idle.LoopingRange.x, idle.LoopingRange.y) * idle.Duration;
}

void CatAnimation::PlayRunState()
{
    // Every jump ends in the run by itself; the idles and the flight would loop on.
    const std::string_view state = anim->CurrentState();
    // Any other state is left to finish. The comparison relies on the animator's states being
    // named like their parameters.
    if (std::exchange(isIdling, false) || state == data.Fly.ParamName())
        anim->Play(data.Run.ParamName());
    Object().Local.Rotation = NO_ROTATION;
}

void CatAnimation::SetAnimRun()
{
    SetAnim(TF_GamePlay::IsImmortal ? data.Fly : data.Run, 1);
}

void CatAnimation::PlayJumpState(float tileDuration)
{
    StartTask(tileDuration < movementConfig.NormalJumpDuration ? ShortJump(tileDuration) : LongJump(tileDuration));
}

Task CatAnimation::ShortJump(float duration)
{
    // Under half the clip's length the animation is sped up: a 0.4 s clip in 0.1 s plays at speed
    // 8. The zero test guards that division.
    const bool isHurried = duration > 0 && duration < data.Jump.Duration * 0.5f;
    SetAnim(data.JumpDone, isHurried ? data.Jump.Duration / duration * 2 : 1);
    const float share = std::min(duration / (data.Jump.Duration + data.JumpDone.Duration), 1.0f);
    // Whole milliseconds, 50 at most: a share of 0.5 waits 0.025 s.
    co_await Seconds(std::trunc(share * 50) / 1000);
    SetAnim(data.Jump, 1);
}

Task CatAnimation::LongJump(float duration)
{
    constexpr float LANDING = 0.06f;
    if (TF_GamePlay::IsUseBall)
    {
        SetAnim(data.JumpIdle3, 1);
        co_return;
    }
    SetAnim(data.JumpDone, 1);
    co_await Seconds(LANDING);
    // Plays a tenth faster than needed, so the clip ends before the landing: 1 s of clip in a 0.56
    // s jump gives 1 / 0.5 * 1.1 = 2.2. The duration must exceed LANDING.
    SetAnim(data.JumpIdle3, data.JumpIdle3.Duration / (duration - LANDING) * 1.1f);
}

void CatAnimation::PlayEatLongState(float tileDuration)
{
    StopAllRoutines();
    StartRoutine(EatLong(tileDuration));
}

Task CatAnimation::EatLong(float duration)
{
    // A short note shrinks the swallowing in proportion: clips of 1 s and 0.5 s in a 0.75 s note
    // give a share of 0.5, so 0.5 s of eating and 0.25 s of swallowing.
    const float share = std::min(duration / (data.EatLong.Duration + data.EatLongDone.Duration), 1.0f);
    const float swallowing = share * data.EatLongDone.Duration;
    SetAnim(data.EatLong, 1);
    co_await Seconds(duration - swallowing);
    SetAnim(data.EatLongDone, 1);
    co_await Seconds(swallowing);
    SetAnimRun();
}

void CatAnimation::PlayLoseState()
{
    // A waiting jump or eating routine would otherwise replace the losing clip when it wakes.
    StopAllRoutines();
    SetAnim(data.Lose, 1);
}
} // namespace Zendrik::Tunefurs
