/*
 * Moves objects through Mover, a component that hands the real seconds since it was enabled to a
 * pose function; the helpers differ in the pose they give it. PopIn and Pulse write the scale,
 * Wiggle and Spin the rotation, so two that write the same field on one object overwrite each
 * other. Bob only adds to the position. Confetti keeps nothing but start times and works out every
 * piece afresh on each Draw.
 */
#include "framework/UI/Kit/Motion.h"

#include "engine/Core/Time.h"
#include "engine/Tween/Ease.h"
#include "engine/UI/Painter.h"
#include "engine/UI/RectTransform.h"
#include "framework/UI/Kit/Theme.h"

#include <array>
#include <functional>
#include <random>

namespace Zendrik
{
namespace
{
constexpr float POP_SECONDS = 0.26f;
constexpr float CONFETTI_SECONDS = 1.5f;

// Poses its object by the real seconds since it was shown, for as long as the pose asks to go on.
class Mover final : public Component
{
public:
    using Pose = std::function<bool(Transform&, float seconds)>;

    explicit Mover(Pose pose) : m_pose(std::move(pose)) {}

protected:
    void OnEnable() override
    {
        m_seconds = 0;
        // Posing at once, not in the next Update, keeps PopIn's object from showing at full size
        // first.
        m_isMoving = m_pose(Object().Local, m_seconds);
    }

    void Update() override
    {
        if (m_isMoving)
            m_isMoving = m_pose(Object().Local, m_seconds += Time::RealDelta());
    }

private:
    Pose m_pose;
    float m_seconds = 0;
    bool m_isMoving = false;
};

template <class Pose>
GameObject& MoveForEver(GameObject& object, Pose pose)
{
    // The lambda is mutable because Bob's pose keeps its last lift inside itself.
    object.Add<Mover>([pose](Transform& local, float seconds) mutable {
        pose(local, seconds);
        return true;
    });
    return object;
}

float Wave(float seconds, float period)
{
    return std::sin(seconds * 2 * PI / period);
}

Vec2 Heading(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

Vertex Corner(Vec2 position, Color color)
{
    return {.Position = {position, 0}, .Tint = color};
}

class Rays final : public Graphic
{
public:
    void Draw(Painter& painter, const Rect& bounds) override
    {
        constexpr int COUNT = 12;
        constexpr float STEP = 2 * PI / COUNT;
        const float radius = std::min(bounds.Max.x, bounds.Max.y);
        // Each ray fills 15 of its 30 degrees and fades to nothing at the rim.
        for (int ray = 0; ray < COUNT; ++ray)
        {
            const float angle = static_cast<float>(ray) * STEP;
            painter.Fan(std::array{Corner(Vec2(0), Tint.WithAlpha(1)), Corner(Heading(angle) * radius, CLEAR),
                                   Corner(Heading(angle + STEP / 2) * radius, CLEAR)});
        }
    }
};
} // namespace

GameObject& PopIn(GameObject& object, float delay)
{
    object.Add<Mover>([delay](Transform& local, float seconds) {
        const float progress = (seconds - delay) / POP_SECONDS;
        // With a delay of 0.1 the object stays at scale 0 until then, jumps to 0.6 and settles at
        // 1 at 0.36 s. The clamp makes a late last frame end exactly on the curve.
        local.Scale = Vec3(progress < 0 ? 0 : Lerp(0.6f, 1.0f, Evaluate(Ease::OutBack, Clamp01(progress))));
        return progress < 1;
    });
    return object;
}

GameObject& Pulse(GameObject& object, float amount)
{
    return MoveForEver(
        object, [amount](Transform& local, float seconds) { local.Scale = Vec3(1 + amount * Wave(seconds, 1.1f)); });
}

GameObject& Bob(GameObject& object, float distance)
{
    return MoveForEver(object, [distance, lift = 0.0f](Transform& local, float seconds) mutable {
        // Only the change since the last frame is added, so a position set by others is kept: a
        // lift of 8.5 and then 12 adds 3.5. On a restart the wave is 0, which takes back the lift
        // that was left over.
        const float before = std::exchange(lift, distance * Wave(seconds, 2));
        local.Position.y += lift - before;
    });
}

GameObject& Wiggle(GameObject& object, float degrees)
{
    return MoveForEver(object, [degrees](Transform& local, float seconds) {
        // The envelope is above 0 only while the slow wave exceeds 0.5, from about 0.18 s to 0.92
        // s of each 2.2 s; the rest is a pause.
        const float envelope = std::max(0.0f, Wave(seconds, 2.2f) * 2 - 1);
        local.Rotation = Euler(0, 0, degrees * envelope * Wave(seconds, 0.22f));
    });
}

GameObject& Spin(GameObject& object, float degreesPerSecond)
{
    return MoveForEver(object, [degreesPerSecond](Transform& local, float seconds) {
        local.Rotation = Euler(0, 0, degreesPerSecond * seconds);
    });
}

Graphic& Sunburst(GameObject& parent, Color color, const Place& place)
{
    auto& rays = Spin(AddRect(parent, "Sunburst", place), -14).Add<Rays>();
    rays.Tint = color;
    return rays;
}

void ConfettiBurst::Play()
{
    // Draw skips finished bursts but leaves them in the list, so they are dropped here.
    std::erase_if(m_startTimes, [](double start) { return Time::RealNow() - start > CONFETTI_SECONDS; });
    m_startTimes.push_back(Time::RealNow());
}

void ConfettiBurst::Draw(Painter& painter, const Rect&)
{
    static constexpr std::array COLORS{Palette::SUN, Palette::PINK, Palette::SKY, Palette::MINT, Palette::GRAPE, WHITE};
    for (const double start : m_startTimes)
    {
        const auto age = static_cast<float>(Time::RealNow() - start) / CONFETTI_SECONDS;
        if (age >= 1)
            continue;

        // Its own dice, so that drawing takes nothing from the game's randomness.
        std::minstd_rand dice(static_cast<unsigned>(start * 1000) + 1);
        // The seed depends on the start alone, so every frame rolls the same values for a piece.
        // The number and order of rolls must therefore not depend on the age.
        const auto roll = [&](float low, float high) { return std::uniform_real_distribution(low, high)(dice); };
        for (int piece = 0; piece < Count; ++piece)
        {
            const Vec2 heading = Heading(roll(0, 2 * PI));
            const Vec2 flown = heading * roll(0.25f, 1) * (1 - std::exp(-7 * age));
            const Vec2 center = (flown - Vec2(0, 0.7f * age * age)) * Reach;
            const float turn = roll(-14, 14) * age + heading.x;
            // This is half the piece's length: 13 to 18 at a Reach of 500, shrinking to 0 over the
            // last quarter.
            const float size = (roll(4, 9) + Reach * 0.018f) * Clamp01(4 * (1 - age));
            const Vec2 along = Heading(turn) * size;
            // The cosine narrows and flips the paper, so it seems to tumble.
            const Vec2 across = Heading(turn + PI / 2) * size * 0.65f * std::cos(turn * 1.7f);

            const Color color = COLORS[piece % COLORS.size()];
            painter.Fan(std::array{Corner(center - along - across, color), Corner(center + along - across, color),
                                   Corner(center + along + across, color), Corner(center - along + across, color)});
        }
    }
}

ConfettiBurst& Confetti(GameObject& parent, const Place& place)
{
    return AddRect(parent, "Confetti", place).Add<ConfettiBurst>();
}
} // namespace Zendrik
