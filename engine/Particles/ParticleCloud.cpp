/*
 * Simulates particles without moving them: Emit stores the random values of a birth, and PoseOf
 * computes place, size and tint from the age whenever asked. Play and Advance drive the emission,
 * and both pass the visible share of the emitter's box on to it, so the density stays the same
 * when only a part is filled. Times are read off the cloud's own clock, which moves only in
 * Advance.
 */
#include "engine/Particles/ParticleCloud.h"

#include "engine/Core/ClassWide.h"

#include <glm/geometric.hpp>

namespace Engine
{
namespace
{
constexpr float SWAY_RATE = 2.2f; // radians a second
std::uint64_t& cloudsMade = ClassWide<std::uint64_t>(0);

// The stretch of the emitter's box along z that lies in view; empty when its end comes before its start.
Vec2 DepthInView(const ParticleEffect& effect, const EmitterPlace& place)
{
    return {std::max(effect.Offset.z - effect.Box.z / 2, place.NearZ),
            std::min(effect.Offset.z + effect.Box.z / 2, place.FarZ)};
}

// The factor for rate and burst. A box 100 long with 25 in view gives 0.25; a box without depth
// counts as all or nothing.
float ShareInView(const ParticleEffect& effect, const EmitterPlace& place)
{
    const Vec2 depth = DepthInView(effect, place);
    if (depth.y < depth.x)
        return 0;
    return effect.Box.z > 0 ? (depth.y - depth.x) / effect.Box.z : 1;
}
} // namespace

Quad QuadOf(const ParticlePose& pose, Vec3 center, Vec3 right, Vec3 up)
{
    // The angle is in degrees and turns from right towards up. The corners then go round from the
    // bottom left by way of the bottom right.
    const float cosine = std::cos(Radians(pose.Angle));
    const float sine = std::sin(Radians(pose.Angle));
    const Vec3 across = (right * cosine + up * sine) * pose.Size.x;
    const Vec3 along = (up * cosine - right * sine) * pose.Size.y;
    const auto corner = [&](Vec2 uv) {
        return Vertex{center + across * (uv.x - 0.5f) + along * (uv.y - 0.5f), uv, pose.Tint};
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

// The seed comes from a running count, so clouds made one after another do not share a seed.
ParticleCloud::ParticleCloud() : m_random(Random(++cloudsMade).Next()) {}

void ParticleCloud::Play(const ParticleEffect& effect, const EmitterPlace& place)
{
    m_playedAt = m_clock;
    m_isFlowing = effect.Rate > 0;
    // Lays out the births of one longest life, reaching back before now. Those that have already
    // outlived their own life go in the next Advance. A cloud that still has particles is not
    // filled a second time.
    if (effect.Prewarm && m_particles.empty())
        Flow(effect, place, effect.Life.y);
    for (int count = RoundToInt(static_cast<float>(effect.Burst) * ShareInView(effect, place)); count > 0; --count)
        Emit(effect, place, m_clock);
}

void ParticleCloud::Advance(const ParticleEffect& effect, const EmitterPlace& place, float seconds)
{
    // The clock moves first, because Flow dates its births back from the new time.
    m_clock += seconds;
    if (effect.Duration > 0 && m_clock - m_playedAt > effect.Duration)
        m_isFlowing = false;
    if (m_isFlowing)
        Flow(effect, place, seconds);
    std::erase_if(m_particles, [this](const Particle& particle) { return m_clock - particle.BornAt >= particle.Life; });
}

// The births of the last `seconds`, spread evenly over them.
void ParticleCloud::Flow(const ParticleEffect& effect, const EmitterPlace& place, float seconds)
{
    const float rate = effect.Rate * ShareInView(effect, place);
    if (rate <= 0)
        return;
    // At a rate of 10 and a step of 0.25 seconds, 2.5 are owed: one is born 0.15 seconds ago, one
    // 0.05 ago, and 0.5 is carried over. Flow thus does not depend on the frame rate.
    for (m_owed += rate * seconds; m_owed >= 1;)
        Emit(effect, place, m_clock - --m_owed / rate);
}

void ParticleCloud::Emit(const ParticleEffect& effect, const EmitterPlace& place, double bornAt)
{
    // Emit is reached only when the share in view is above 0, so the depth range is never
    // reversed.
    const Vec3 start{effect.Offset.x + effect.Box.x * Draw({-0.5f, 0.5f}),
                     effect.Offset.y + effect.Box.y * Draw({-0.5f, 0.5f}), Draw(DepthInView(effect, place))};
    const Vec3 direction = DrawDirection(effect);
    const int colors = static_cast<int>(effect.Colors.size());
    // A braced list is evaluated in order, so reordering these draws changes what a given seed
    // produces.
    m_particles.push_back({
        .BornAt = bornAt,
        .Life = Draw(effect.Life),
        .Origin = place.Origin + start,
        .Velocity = direction * Draw(effect.Speed),
        .Size = Draw(effect.Size),
        .Angle = effect.Spin > 0 ? Draw({0, 360}) : 0,
        .Spin = Draw({-effect.Spin, effect.Spin}),
        .SwayPhase = Draw({0, 2 * PI}),
        .Tint = colors > 0 ? effect.Colors[static_cast<std::size_t>(m_random.Range(0, colors))] : WHITE,
    });
}

// Evenly over the cap of the sphere that the spread allows.
Vec3 ParticleCloud::DrawDirection(const ParticleEffect& effect)
{
    // The direction may have any length but 0, which cannot be normalised.
    const Vec3 axis = glm::normalize(effect.Direction);
    // The helper axis changes when the direction lies close to x, since the cross product of
    // parallel vectors is 0.
    const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
    // Equal steps along the axis cut equal areas from a sphere, so the cosine is drawn and not the
    // angle. A spread of 60 draws from 0.5 to 1, and 180 from the whole sphere.
    const float along = Draw({std::cos(Radians(effect.Spread)), 1});
    const float around = Draw({0, 2 * PI});
    const Vec3 across = side * std::cos(around) + glm::cross(axis, side) * std::sin(around);
    return axis * along + across * std::sqrt(std::max(0.0f, 1 - along * along));
}

ParticlePose ParticleCloud::PoseOf(const ParticleEffect& effect, const Particle& particle) const
{
    const float age = static_cast<float>(m_clock - particle.BornAt);
    const float progress = Clamp01(age / particle.Life);

    // The exact solution of v' = gravity - drag * v.
    const bool dragged = effect.Drag > 0;
    // The split avoids dividing by a drag of 0. With a drag of 4, after 0.5 seconds a particle has
    // coasted 0.216 times its velocity rather than 0.5.
    const float coasted = dragged ? (1 - std::exp(-effect.Drag * age)) / effect.Drag : age;
    const float fallen = dragged ? (age - coasted) / effect.Drag : age * age / 2;
    Vec3 position = particle.Origin + particle.Velocity * coasted + effect.Gravity * fallen;
    position.x += effect.Sway * std::sin(particle.SwayPhase + age * SWAY_RATE);

    Color tint = particle.Tint;
    // A fade of 0 never enters its branch, so it never divides by 0. With a FadeOut of 0.4, a
    // particle at 0.9 of its life keeps a quarter of its alpha.
    if (progress < effect.FadeIn)
        tint.a *= progress / effect.FadeIn;
    if (1 - progress < effect.FadeOut)
        tint.a *= (1 - progress) / effect.FadeOut;

    // What grows does so at once, like a ripple; what shrinks holds on until late.
    const float change = effect.EndScale > 1 ? 1 - (1 - progress) * (1 - progress) : progress * progress;
    // Halfway through life an EndScale of 2 gives 1.75 times the size, and an EndScale of 0 gives
    // 0.75.
    const float size = particle.Size * Lerp(1.0f, effect.EndScale, change);
    return {position, {size, effect.Length > 0 ? effect.Length : size}, particle.Angle + particle.Spin * age, tint};
}
} // namespace Engine
