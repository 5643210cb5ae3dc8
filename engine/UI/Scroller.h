// The base of whatever is dragged along one axis: it takes a drag over from the button on which it began, glides on
// after the finger has left, springs back from beyond its ends and follows the wheel. It runs in real time.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/UI/Control.h"

#include <optional>

namespace Engine
{
class Scroller : public Control
{
public:
    Axis Direction() const { return m_direction; }

    // Units scrolled from the top or the left.
    float Position() const { return m_position; }
    void JumpTo(float position);
    void GlideTo(float position);
    bool IsGliding() const;

    Signal<> Scrolled;

protected:
    explicit Scroller(Axis direction) : m_direction(direction) {}

    virtual float MaxPosition() const = 0;

    // Shows the content at Position(). Called in every step.
    virtual void Arrange() = 0;

    // The finger has left at this many units a second.
    virtual void OnFling(float velocity) { m_velocity = velocity; }
    virtual void OnWheel(float notches);

    float ViewLength() const;
    float Destination() const { return m_destination.value_or(m_position); }
    void Update() override;

private:
    friend class UISystem;

    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnRelease(bool isStillOver) override;
    void Coast(float seconds);
    float Along(Vec2 pixel) const;

    Axis m_direction;
    float m_position = 0;
    float m_lastPosition = 0;
    float m_velocity = 0;
    std::optional<float> m_destination;
    std::optional<float> m_finger; // where it last was, while it holds the content
};

// Scrolls one child, which is anchored to its top or left edge.
class ScrollView final : public Scroller
{
public:
    ScrollView(Axis direction, GameObject& content);

    GameObject& Content() const { return *m_content; }

private:
    float MaxPosition() const override;
    void Arrange() override;

    Handle<GameObject> m_content;
};
} // namespace Engine
