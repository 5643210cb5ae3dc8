// A finger that plays the run: it looks at the road as a player does, and acts through touch input alone.
#pragma once

#include "engine/Core/Input.h"
#include "game/MainGame/Level/Following.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Drive
{
using namespace Engine;

// It can do no more than a player's finger: it acts once a frame, as a host reads the touches, and stays within the
// window, lifted and put down again to go on. It touches the screen only while the run is being played, and gives way
// to any other touch.
class Steering final
{
public:
    // `watch` hears each touch that the finger makes, as the game is handed it.
    explicit Steering(std::function<void(const Touch&)> watch);
    Steering(const Steering&) = delete;
    ~Steering();

    // Before the first step of each frame: puts the finger down, moves it or lifts it, or leaves it as it is.
    void Act(double frameSeconds);

private:
    bool IsFingerDown() const;
    void TouchScreen(TouchPhase phase);
    void Lift();
    void Steer(double frameSeconds);

    std::function<void(const Touch&)> m_watch;
    Vec2 m_finger{-1};
    float m_lastVelocity = 0; // units a step, as the cat saw the finger move in the step before this frame
    std::int64_t m_stepBeforeLastMove = -2;
    std::optional<Zendrik::Tunefurs::Reckoning> m_reckoning; // of the run being played
};
} // namespace Drive
