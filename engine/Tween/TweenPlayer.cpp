/*
 * Turns elapsed time into calls of Apply. Advance adds the step's time to each playing tween
 * outside a sequence and hands the sum to Seek, which works out the leg and the progress and
 * passes the time on to the members. A tween that ends is only flagged; Advance erases the flagged
 * ones after its loop.
 */
#include "engine/Tween/TweenPlayer.h"

#include "engine/Core/Time.h"

namespace Engine
{
void TweenState::Seek(double time)
{
    constexpr double TOLERANCE = 1e-6;
    if (!IsPlaying() || time + TOLERANCE < Delay)
        return;
    // Emptied before the call, so that a Seek from inside it cannot run it twice.
    if (Begin)
        std::exchange(Begin, nullptr)();

    const bool isFinished = Legs != Tween::FOREVER && time + TOLERANCE >= Length();
    const double position = isFinished || Duration <= 0 ? std::max(Legs, 1) : std::max(0.0, time - Delay) / Duration;
    // At the end the last leg counts as full, not the next one as begun: with Legs = 2, position
    // is 2, leg 1 and within 1.
    const double leg = isFinished ? position - 1 : std::floor(position);
    const auto within = static_cast<float>(position - leg);
    const bool isReturning = Looping == LoopType::Yoyo && std::fmod(leg, 2) == 1;
    const float progress = Evaluate(Easing, isReturning ? 1 - within : within);
    if (Apply)
        Apply(Looping == LoopType::Incremental ? static_cast<float>(leg) + progress : progress);

    for (std::size_t i = 0; i < Members.size(); ++i)
        if (TweenState* member = Members[i].Get())
            member->Seek(isFinished ? member->Length() : time - Delay);

    // Asked again because Apply or a member's callback may have killed this tween or its target
    // meanwhile.
    if (isFinished && IsPlaying())
    {
        IsOver = true;
        if (OnComplete)
            OnComplete();
    }
}

void TweenState::Complete()
{
    // Seek never finishes an endless tween, so it gets a last leg first.
    Legs = std::max(Legs, 1);
    Seek(Length());
}

void TweenState::Kill()
{
    IsOver = true;
    for (const Handle<TweenState>& member : Members)
        if (member)
            member->Kill();
}

TweenState& TweenPlayer::Add(const Tracked& target)
{
    TweenState& tween = *m_tweens.emplace_back(std::make_unique<TweenState>());
    tween.Target = target.Life();
    return tween;
}

void TweenPlayer::ForEachOf(const Tracked& target, void (TweenState::*operation)())
{
    // By index, here and below: a tween that ends may start others.
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i)
        if (m_tweens[i]->Target == target.Life())
            (*m_tweens[i].*operation)();
}

void TweenPlayer::Advance()
{
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i)
    {
        // The vector holds pointers, so this reference survives when a callback adds tweens.
        TweenState& tween = *m_tweens[i];
        if (!tween.IsPlaying())
            tween.Kill();
        else if (!tween.Sequence)
            tween.Seek(tween.Elapsed += tween.UsesRealTime ? Time::RealDelta() : Time::Delta());
    }
    std::erase_if(m_tweens, [](const auto& tween) { return tween->IsOver; });
}
} // namespace Engine
