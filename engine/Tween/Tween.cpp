/*
 * Builds tweens on Animate, which adds a state to the TweenPlayer and returns a handle to it. The
 * helpers differ mainly in the `apply` they pass, which sets the target from a progress. The
 * setters write into the state through the handle and return the tween, so calls can be chained. A
 * Sequence has a state of its own, whose duration grows as members are placed in it by means of
 * their delays.
 */
#include "engine/Tween/Tween.h"

#include "engine/Core/Random.h"
#include "engine/Core/Services.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenPlayer.h"

#include <optional>

namespace Engine
{
namespace
{
template <class T>
void SetField(const Handle<TweenState>& state, T TweenState::*field, T value)
{
    if (state)
        *state.*field = std::move(value);
}
} // namespace

Tween::Tween(TweenState& state) : m_state(state) {}

Tween Tween::SetEase(Ease ease) const
{
    SetField(m_state, &TweenState::Easing, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    SetField(m_state, &TweenState::Delay, seconds);
    return *this;
}

Tween Tween::SetLoops(int legs, LoopType type) const
{
    SetField(m_state, &TweenState::Legs, legs);
    SetField(m_state, &TweenState::Looping, type);
    return *this;
}

Tween Tween::UseRealTime() const
{
    SetField(m_state, &TweenState::UsesRealTime, true);
    return *this;
}

Tween Tween::OnComplete(Action action) const
{
    SetField(m_state, &TweenState::OnComplete, std::move(action));
    return *this;
}

bool Tween::IsPlaying() const
{
    return m_state && m_state->IsPlaying();
}

void Tween::Kill() const
{
    if (m_state)
        m_state->Kill();
}

void Tween::Complete() const
{
    if (m_state)
        m_state->Complete();
}

Tween Animate(const Tracked& target, float seconds, std::function<void(float)> apply, Action begin)
{
    TweenState& tween = Use<TweenPlayer>().Add(target);
    tween.Duration = seconds;
    tween.Apply = std::move(apply);
    tween.Begin = std::move(begin);
    return Tween(tween);
}

Tween MoveTo(GameObject& target, Vec3 worldPosition, float seconds)
{
    // `from` stays empty until the first call, so the move starts from wherever the target is by
    // then, after any delay or earlier tween.
    return Animate(target, seconds, [&target, worldPosition, from = std::optional<Vec3>()](float progress) mutable {
        if (!from)
            from = target.WorldPosition();
        target.SetWorldPosition(Lerp(*from, worldPosition, progress));
    });
}

Tween MoveXTo(GameObject& target, float worldX, float seconds)
{
    return Animate(target, seconds, [&target, worldX, from = std::optional<float>()](float progress) mutable {
        // Read anew in each call, so that something else can move the object along y and z
        // meanwhile.
        const Vec3 position = target.WorldPosition();
        if (!from)
            from = position.x;
        target.SetWorldPosition({Lerp(*from, worldX, progress), position.y, position.z});
    });
}

Tween LocalMoveTo(GameObject& target, Vec3 localPosition, float seconds)
{
    return TweenTo(target, target.Local.Position, localPosition, seconds);
}

Tween ScaleTo(GameObject& target, Vec3 scale, float seconds)
{
    return TweenTo(target, target.Local.Scale, scale, seconds);
}

Tween Rotate(GameObject& target, Vec3 from, Vec3 to, float seconds)
{
    // The angles are mixed before they become a rotation, so 0 to 720 degrees makes two full
    // turns; mixing two finished rotations would lose them.
    return Animate(target, seconds,
                   [&target, from, to](float progress) { target.Local.Rotation = Euler(Lerp(from, to, progress)); });
}

Tween Shake(GameObject& target, float seconds, float strength, int vibrato, float randomness)
{
    auto& random = Use<Random>();
    // At least two, so that the division by `swings - 1` below is not by zero and one offset lies
    // between the two ends.
    const int swings = std::max(2, RoundToInt(seconds * static_cast<float>(vibrato)));
    // The first and last offsets stay zero, so the shake begins and ends in place.
    std::vector<Vec3> offsets(swings + 1, Vec3(0));
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i)
    {
        // The reach falls evenly: 5 swings of strength 1 give 1, 0.75, 0.5 and 0.25.
        const float reach = strength * static_cast<float>(swings - i) / static_cast<float>(swings - 1);
        offsets[i] = Euler(0, 0, angle) * Vec3(reach, 0, 0);
        angle += 180 + random.Range(-randomness, randomness);
    }

    // Linear easing spaces the swings evenly in time, which the default easing would not.
    return Animate(target, seconds,
                   [&target, offsets, swings, applied = Vec3(0)](float progress) mutable {
                       const float position = Clamp01(progress) * static_cast<float>(swings);
                       // With 5 swings, progress 0.5 gives position 2.5, halfway between offsets 2
                       // and 3. Progress 1 gives position 5, where the limit of 4 keeps `swing +
                       // 1` inside the vector.
                       const int swing = std::min(static_cast<int>(position), swings - 1);
                       const Vec3 offset =
                           Lerp(offsets[swing], offsets[swing + 1], position - static_cast<float>(swing));
                       // Adds only the change since the last call, which preserves what others do
                       // to the position. The changes sum to zero when progress reaches 1.
                       target.Local.Position += offset - std::exchange(applied, offset);
                   })
        .SetEase(Ease::Linear);
}

Tween DelayedCall(const Tracked& owner, float seconds, Action action)
{
    return Animate(owner, seconds, nullptr).OnComplete(std::move(action));
}

void KillTweens(const Tracked& target)
{
    Use<TweenPlayer>().ForEachOf(target, &TweenState::Kill);
}

void CompleteTweens(const Tracked& target)
{
    Use<TweenPlayer>().ForEachOf(target, &TweenState::Complete);
}

Sequence::Sequence(const Tracked& owner) : m_whole(Animate(owner, 0, nullptr)) {}

Sequence& Sequence::Append(Tween tween)
{
    // The end of the whole so far becomes the start of the new member, and of those joined to it
    // later.
    m_lastStart = m_whole.m_state->Duration;
    return Join(tween);
}

Sequence& Sequence::Join(Tween tween)
{
    TweenState& whole = *m_whole.m_state;
    TweenState& member = *tween.m_state;
    member.Sequence = whole;
    // Added to the member's own delay, which thus counts from its place in the sequence. SetDelay
    // must come before this, since it would overwrite the sum.
    member.Delay += m_lastStart;
    whole.Members.emplace_back(member);
    whole.Duration = std::max(whole.Duration, member.Length());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // The pause counts as the last thing appended: at a duration of 2, an interval of 0.5 leaves
    // m_lastStart at 2 and the duration at 2.5. A tween joined next starts with the pause, an
    // appended one after it.
    m_lastStart = std::exchange(m_whole.m_state->Duration, m_whole.m_state->Duration + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Action action)
{
    // A tween of zero seconds whose target is the state of the sequence, not the sequence's owner.
    return Append(DelayedCall(*m_whole.m_state, 0, std::move(action)));
}
} // namespace Engine
