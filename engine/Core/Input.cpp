/*
 * Queues touches and keys as the host reports them and hands them over in BeginStep. Touches leave
 * the queue one per step, while the keys gathered since the last step arrive together.
 */
#include "engine/Core/Input.h"

namespace Engine
{
// If the finger is down and nothing is pending, a step has already taken its press, so m_finger
// holds its place.
void Input::PressAt(Vec2 position)
{
    // A touch that is still down ends where it is: it was not dragged to the new place.
    if (m_isPressed)
        ReleaseAt(HasPendingTouch() ? m_pendingTouches.back().Position : m_finger->Position);
    m_pendingTouches.push_back({TouchPhase::Began, position});
    m_isPressed = true;
}

void Input::MoveTo(Vec2 position)
{
    if (!m_isPressed)
        return;
    // Successive moves merge into the latest, so a fast pointer does not lengthen the queue.
    if (!m_pendingTouches.empty() && m_pendingTouches.back().Phase == TouchPhase::Moved)
        m_pendingTouches.pop_back();
    m_pendingTouches.push_back({TouchPhase::Moved, position});
}

void Input::ReleaseAt(Vec2 position)
{
    if (std::exchange(m_isPressed, false))
        m_pendingTouches.push_back({TouchPhase::Ended, position});
}

void Input::TurnWheel(float notches, Vec2 position)
{
    m_pendingKeys.Wheel += notches;
    m_pendingKeys.WheelPosition = position;
}

void Input::BeginStep()
{
    // Raised before the queue is read, so a listener's input can count in this very step.
    Polling();
    m_keys = std::exchange(m_pendingKeys, {});

    if (!m_pendingTouches.empty())
    {
        // A quick tap shows Began in one step, Ended in the next, and no touch in the one after.
        m_finger = m_pendingTouches.front();
        m_pendingTouches.pop_front();
    }
    else if (m_finger && m_finger->Phase == TouchPhase::Ended)
        m_finger.reset();
    else if (m_finger)
        m_finger->Phase = TouchPhase::Stationary;
    m_touch = m_finger;
}
} // namespace Engine
