// Owns the playing tweens and moves them on. A service; Tween.h is its front.
#pragma once

#include "engine/Tween/Tween.h"

#include <memory>

namespace Engine
{
struct TweenState final : Tracked
{
    bool IsPlaying() const { return !IsOver && Target.IsAlive(); }
    float Length() const { return Delay + Duration * static_cast<float>(std::max(Legs, 1)); }

    // Shows the tween as it is `time` seconds after it was made, and ends it if that is past its end.
    void Seek(double time);
    void Complete();
    void Kill();

    Lifetime Target;
    std::function<void(float)> Apply;
    Action Begin;
    Action OnComplete;
    float Duration = 0; // of one leg
    float Delay = 0;
    int Legs = 1;
    LoopType Looping = LoopType::Restart;
    Ease Easing = Ease::OutQuad;
    bool UsesRealTime = false;
    bool IsOver = false;
    double Elapsed = 0;

    // A sequence plays its members itself.
    std::vector<Handle<TweenState>> Members;
    Handle<TweenState> Sequence;
};

class TweenPlayer
{
public:
    TweenState& Add(const Tracked& target);
    void ForEachOf(const Tracked& target, void (TweenState::*operation)());
    void Advance();

private:
    std::vector<std::unique_ptr<TweenState>> m_tweens;
};
} // namespace Engine
