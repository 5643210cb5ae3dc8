// A change played over time. It starts from the value that it finds when it begins, and ends with its target:
//
//     ScaleTo(star, Vec3(1), 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([this] { Land(); });
//     TweenTo(image, image.Tint.a, 0.0f, 0.5f);
#pragma once

#include "engine/Core/Callback.h"
#include "engine/Core/Math.h"
#include "engine/Tween/Ease.h"

namespace Engine
{
class GameObject;
struct TweenState;

enum class LoopType
{
    Restart,
    Yoyo,
    Incremental // each leg goes on from where the last one ended
};

// Refers to a playing tween. Once that has ended, every call does nothing.
class Tween
{
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    Tween SetEase(Ease ease) const; // OutQuad unless set
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int legs, LoopType type = LoopType::Restart) const;
    Tween UseRealTime() const;

    // Not called for a killed tween. Guard it when it speaks for something that may go before the target does.
    Tween OnComplete(Action action) const;

    bool IsPlaying() const;
    void Kill() const;
    void Complete() const;

private:
    friend class Sequence;

    Handle<TweenState> m_state;
};

// The root of all tweens: `apply` is given the eased progress; `begin` runs once, before the first `apply`.
Tween Animate(const Tracked& target, float seconds, std::function<void(float)> apply, Action begin = {});

// Any field of the target (an alpha, a fill, a texture offset) whose type can be mixed.
template <class T>
Tween TweenTo(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds)
{
    return Animate(target, seconds, [&field, to, from = field, begun = false](float progress) mutable {
        if (!std::exchange(begun, true))
            from = field;
        field = Lerp(from, to, progress);
    });
}

Tween MoveTo(GameObject& target, Vec3 worldPosition, float seconds);
Tween MoveXTo(GameObject& target, float worldX, float seconds);
Tween LocalMoveTo(GameObject& target, Vec3 localPosition, float seconds);
Tween ScaleTo(GameObject& target, Vec3 scale, float seconds);

// Turns from the local Euler angles `from` to `to`, however many turns apart they are.
Tween Rotate(GameObject& target, Vec3 from, Vec3 to, float seconds);

// Shakes the local position, fading out, on top of whatever else moves it. `vibrato` is swings a second, and
// `randomness` the degrees by which each swing may stray from the opposite of the last.
Tween Shake(GameObject& target, float seconds, float strength, int vibrato, float randomness);

Tween DelayedCall(const Tracked& owner, float seconds, Action action);

// The tweens whose target is exactly this object or component.
void KillTweens(const Tracked& target);
void CompleteTweens(const Tracked& target);

// Lays tweens that have just been made one after another. Killing it kills them all.
class Sequence
{
public:
    explicit Sequence(const Tracked& owner);

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween); // begins with the one appended last
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action action);

    // The whole, to be killed, completed or given an OnComplete.
    Tween Whole() const { return m_whole; }

private:
    Tween m_whole;
    float m_lastStart = 0;
};
} // namespace Engine
