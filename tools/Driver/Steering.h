// A finger that plays the run: it looks at the road as a player does, and acts through touch input alone.
#pragma once

#include "engine/Core/Handle.h"
#include "engine/Core/Math.h"

namespace Drive
{
using namespace Engine;

// It moves in every step for as long as it lives. It touches the screen only while the run is being played, and
// gives way to any other touch.
class Steering final : public Tracked
{
public:
    Steering();
    ~Steering();

private:
    void OnPolling();
    bool IsFingerDown() const;
    void Lift();

    Vec2 m_finger{-1};
    float m_lastMove = 0;
};
} // namespace Drive
