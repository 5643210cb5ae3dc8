// An emitter of particles in the world. Playing or stopping it does the same to the emitters on the objects below it,
// so an effect of several layers is a small tree. A box as long as a whole road is filled only where it is in view.
#pragma once

#include "engine/Particles/ParticleCloud.h"
#include "engine/Render/Drawable.h"
#include "engine/Render/Sprite.h"

namespace Engine
{
class ParticleSystem final : public Drawable
{
public:
    explicit ParticleSystem(ParticleEffect effect);

    ParticleEffect Effect; // all but the picture may be changed at any time
    int SortingOrder = 10;

    void Play();
    void Stop();  // those that are out live on
    void Clear(); // and these too are gone; hiding the object does both
    bool IsPlaying() const { return m_cloud.IsPlaying(); }
    std::size_t ParticleCount() const { return m_cloud.Particles().size(); }

    void Draw(WorldPass& pass) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    EmitterPlace Place() const;

    SpriteRef m_picture;
    ParticleCloud m_cloud;
};

// A child of `parent` whose emitter is the first layer, with the other layers below it.
ParticleSystem& AddParticles(GameObject& parent, std::string name, const std::vector<ParticleEffect>& layers);
} // namespace Engine
