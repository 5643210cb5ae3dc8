/*
 * Moves a position along one axis by finger, fling, wheel or spring. While a finger holds the
 * content, OnDrag changes the position and Update only measures the speed; once it has left,
 * OnRelease hands that speed to OnFling and Coast takes over. A derived class supplies the range
 * through MaxPosition and shows the result in Arrange. A press ends both the glide and the
 * destination.
 */
#include "engine/UI/Scroller.h"

#include "engine/Core/Time.h"
#include "engine/UI/RectTransform.h"

namespace Engine
{
namespace
{
// Rates are a second; lengths are units.
constexpr float FRICTION = 2.6f;
constexpr float FRICTION_BEYOND_END = 30;
constexpr float SPRING_RATE = 13;
constexpr float VELOCITY_FOLLOW_RATE = 25;
// The share of the finger's movement that the content follows beyond an end: 10 units move it 4.
constexpr float GIVE_BEYOND_END = 0.4f;
constexpr float RESTING_SPEED = 12;
constexpr float RESTING_DISTANCE = 0.5f;
constexpr float CATCHING_SPEED = 400;
constexpr float WHEEL_STEP = 220;

float Approach(float from, float to, float rate, float seconds)
{
    // Exponential, so two half steps end where one whole step does and the frame rate hardly
    // matters. At a rate of 13, a sixtieth of a second covers about a fifth of the way.
    return Lerp(to, from, std::exp(-rate * seconds));
}
} // namespace

void Scroller::JumpTo(float position)
{
    // The last position moves along, so a jump by itself does not raise Scrolled.
    m_position = m_lastPosition = std::clamp(position, 0.0f, MaxPosition());
    m_velocity = 0;
    m_destination.reset();
    Arrange();
}

void Scroller::GlideTo(float position)
{
    m_velocity = 0;
    m_destination = std::clamp(position, 0.0f, MaxPosition());
}

bool Scroller::IsGliding() const
{
    return !m_finger && std::abs(m_velocity) > CATCHING_SPEED;
}

void Scroller::OnWheel(float notches)
{
    // Counts from the destination, not the position, so quick notches add up: two downward from 0
    // lead to 440, if the content is that long.
    GlideTo(Destination() - notches * WHEEL_STEP);
}

float Scroller::ViewLength() const
{
    return SizeOf(Object())[IndexOf(m_direction)];
}

void Scroller::Update()
{
    const float seconds = Time::RealDelta();
    if (!m_finger)
        Coast(seconds);
    else if (seconds > 0)
        m_velocity = Approach(m_velocity, (m_position - m_lastPosition) / seconds, VELOCITY_FOLLOW_RATE, seconds);

    // Comes before Scrolled, so that listeners find the content already in place.
    Arrange();
    if (std::exchange(m_lastPosition, m_position) != m_position)
        Scrolled();
}

void Scroller::Coast(float seconds)
{
    const float within = std::clamp(m_position, 0.0f, MaxPosition());
    const float friction = within == m_position ? FRICTION : FRICTION_BEYOND_END;
    // A destination wins over the pull back to the nearest end.
    if (m_destination || within != m_position)
    {
        const float target = m_destination.value_or(within);
        m_position = Approach(m_position, target, SPRING_RATE, seconds);
        // The approach never quite arrives, so the last half unit is closed at once.
        if (std::abs(m_position - target) < RESTING_DISTANCE)
        {
            m_position = target;
            m_destination.reset();
        }
    }

    // A fling may carry past the end, where the higher friction soon stops it and the spring
    // brings it back. Within the ends, 1300 units a second run on for about 500 units.
    m_position += m_velocity * seconds;
    m_velocity = std::abs(m_velocity) < RESTING_SPEED ? 0 : Approach(m_velocity, 0, friction, seconds);
}

void Scroller::OnPress(Vec2 position)
{
    m_finger = Along(position);
    m_velocity = 0;
    m_destination.reset();
}

void Scroller::OnDrag(Vec2 position)
{
    const float finger = Along(position);
    const bool isBeyondEnd = m_position < 0 || m_position > MaxPosition();
    m_position += (finger - m_finger.value_or(finger)) * (isBeyondEnd ? GIVE_BEYOND_END : 1);
    m_finger = finger;
}

void Scroller::OnRelease(bool)
{
    m_finger.reset();
    // The speed is cleared first, so an OnFling that does not set it leaves the content at rest.
    OnFling(std::exchange(m_velocity, 0.0f));
}

// Grows as a finger scrolls on: upward, or to the left.
float Scroller::Along(Vec2 pixel) const
{
    // Goes through the scroller's own frame, so a drag is measured in its units at any canvas
    // scale or turn.
    const Vec2 point = UIFrame::Of(Object()).FromScreen(pixel);
    return m_direction == Axis::Vertical ? point.y : -point.x;
}

ScrollView::ScrollView(Axis direction, GameObject& content) : Scroller(direction), m_content(content) {}

float ScrollView::MaxPosition() const
{
    return std::max(0.0f, SizeOf(*m_content)[IndexOf(Direction())] - ViewLength());
}

void ScrollView::Arrange()
{
    // Content moves up, or to the left, as the position grows.
    m_content->Local.Position[IndexOf(Direction())] = Direction() == Axis::Vertical ? Position() : -Position();
}
} // namespace Engine
