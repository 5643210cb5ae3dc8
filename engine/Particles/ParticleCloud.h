// The living particles of one emitter. A particle is only its birth: where it is now follows from its age, so a cloud
// that is not drawn costs next to nothing. It draws on randomness of its own, and never disturbs the game's.
#pragma once

#include "engine/Core/Random.h"
#include "engine/Particles/ParticleEffect.h"
#include "engine/Render/Triangles.h"

#include <limits>
#include <span>

namespace Engine
{
struct Particle
{
    double BornAt;
    float Life;
    Vec3 Origin;
    Vec3 Velocity;
    float Size;
    float Angle;
    float Spin;
    float SwayPhase;
    Color Tint;
};

struct ParticlePose
{
    Vec3 Position;
    Vec2 Size;
    float Angle;
    Color Tint;
};

// In the plane of `right` and `up`. Uv runs from (0, 0) at the picture's bottom left to (1, 1).
Quad QuadOf(const ParticlePose& pose, Vec3 center, Vec3 right, Vec3 up);

// Where the emitter stands in the space of its particles, and the stretch of its own z axis that is worth filling.
struct EmitterPlace
{
    Vec3 Origin{0};
    float NearZ = std::numeric_limits<float>::lowest();
    float FarZ = std::numeric_limits<float>::max();
};

class ParticleCloud
{
public:
    ParticleCloud();

    void Play(const ParticleEffect& effect, const EmitterPlace& place);
    void Stop() { m_isFlowing = false; }
    void Clear() { m_particles.clear(); }
    void Advance(const ParticleEffect& effect, const EmitterPlace& place, float seconds);

    bool IsPlaying() const { return m_isFlowing || !m_particles.empty(); }
    std::span<const Particle> Particles() const { return m_particles; }
    ParticlePose PoseOf(const ParticleEffect& effect, const Particle& particle) const;

private:
    void Flow(const ParticleEffect& effect, const EmitterPlace& place, float seconds);
    void Emit(const ParticleEffect& effect, const EmitterPlace& place, double bornAt);
    Vec3 DrawDirection(const ParticleEffect& effect);
    float Draw(Vec2 range) { return m_random.Range(range.x, range.y); }

    std::vector<Particle> m_particles;
    Random m_random;
    double m_clock = 0;
    double m_playedAt = 0;
    float m_owed = 0; // the part of a particle that the flow has earned and not yet emitted
    bool m_isFlowing = false;
};
} // namespace Engine
