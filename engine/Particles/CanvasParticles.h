// An emitter of particles on a canvas, around the middle of its object's rectangle. Distances are canvas units, z is
// left out, and it runs on real time.
#pragma once

#include "engine/Particles/ParticleCloud.h"
#include "engine/Render/Sprite.h"
#include "engine/UI/Graphic.h"

namespace Engine
{
class CanvasParticles final : public Graphic
{
public:
    explicit CanvasParticles(ParticleEffect effect);

    void Play() { m_cloud.Play(m_effect, {}); }
    void Stop() { m_cloud.Stop(); }

    void Draw(Painter& painter, const Rect& bounds) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    ParticleEffect m_effect;
    SpriteRef m_picture;
    ParticleCloud m_cloud;
};
} // namespace Engine
