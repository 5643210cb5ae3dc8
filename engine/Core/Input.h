// The first touch and the keys, as the running step sees them. A service, fed by the host.
// Screen positions are pixels from the bottom left, y up, like everything else in the engine.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/Core/Math.h"

#include <deque>
#include <optional>
#include <string>

namespace Engine
{
enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended
};

struct Touch
{
    TouchPhase Phase;
    Vec2 Position;
};

class Input
{
public:
    const std::optional<Touch>& FirstTouch() const { return m_touch; }
    bool TouchBegan() const { return m_touch && m_touch->Phase == TouchPhase::Began; }
    bool TouchEnded() const { return m_touch && m_touch->Phase == TouchPhase::Ended; }
    bool BackPressed() const { return m_keys.Back; }

    // Notches turned away from the player, and where the pointer stood.
    float Wheel() const { return m_keys.Wheel; }
    Vec2 WheelPosition() const { return m_keys.WheelPosition; }

    // UTF-8, with '\b' for a backspace and '\n' for the return key.
    const std::string& TypedText() const { return m_keys.Text; }

    // These take this step's input away from whatever runs later, for something that covers the game.
    void ConsumeBack() { m_keys.Back = false; }
    void ConsumeTouch() { m_touch.reset(); }

    // What the host reports is seen from the next step on. A press and its release never share a step.
    void PressAt(Vec2 position);
    void MoveTo(Vec2 position);
    void ReleaseAt(Vec2 position);
    bool HasPendingTouch() const { return !m_pendingTouches.empty(); }
    void PressBack() { m_pendingKeys.Back = true; }
    void TurnWheel(float notches, Vec2 position);
    void Type(std::string_view text) { m_pendingKeys.Text += text; }

    // Raised before each step reads its input: the moment for a scripted finger to move.
    Signal<> Polling;

    // For the Application alone.
    void BeginStep();

private:
    struct Keys
    {
        bool Back = false;
        float Wheel = 0;
        Vec2 WheelPosition{0};
        std::string Text;
    };

    std::optional<Touch> m_finger;
    std::optional<Touch> m_touch; // the finger, unless it has been consumed
    std::deque<Touch> m_pendingTouches;
    bool m_isPressed = false; // once every pending touch has been seen
    Keys m_keys;
    Keys m_pendingKeys;
};
} // namespace Engine
