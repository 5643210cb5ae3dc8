/*
 * Plays a ParticleCloud on a canvas: enabling may start it, LateUpdate ages it and Draw turns each
 * particle into a quad for the painter.
 */
#include "engine/Particles/CanvasParticles.h"

#include "engine/Core/Time.h"
#include "engine/UI/Painter.h"

namespace Engine
{
CanvasParticles::CanvasParticles(ParticleEffect effect)
    : m_effect(std::move(effect)), m_picture(LoadSprite(m_effect.Picture))
{
}

void CanvasParticles::OnEnable()
{
    if (m_effect.PlayOnEnable)
        Play();
}

void CanvasParticles::LateUpdate()
{
    if (m_cloud.IsPlaying())
        m_cloud.Advance(m_effect, {}, Time::RealDelta());
}

void CanvasParticles::OnDisable()
{
    // Stopping only ends the flow. Clearing as well keeps old particles from reappearing when the
    // object is enabled again.
    m_cloud.Stop();
    m_cloud.Clear();
}

void CanvasParticles::Draw(Painter& painter, const Rect& bounds)
{
    for (const Particle& particle : m_cloud.Particles())
    {
        const ParticlePose pose = m_cloud.PoseOf(m_effect, particle);
        Quad quad = QuadOf(pose, Vec3(bounds.Center() + Vec2(pose.Position), 0), {1, 0, 0}, {0, 1, 0});
        // Only the colour of the graphic's tint is applied, so a particle keeps its own fade.
        for (Vertex& corner : quad)
            corner.Tint = corner.Tint * Tint.WithAlpha(1); // the painter fades it
        painter.Fan(quad, m_picture.get(), m_effect.Additive ? Blend::Additive : Blend::Alpha);
    }
}
} // namespace Engine
