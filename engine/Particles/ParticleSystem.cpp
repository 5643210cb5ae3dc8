/*
 * Puts a ParticleCloud into the world. Place tells the cloud where births happen and which depths
 * are worth filling, LateUpdate ages it on game time, and Draw poses, culls and fades each
 * particle before it reaches the pass. Play, Stop and Clear also travel down the tree of objects,
 * while enabling and disabling act on this emitter's cloud alone.
 */
#include "engine/Particles/ParticleSystem.h"

#include "engine/Core/Services.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/WorldPass.h"
#include "engine/Scene/GameObject.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine
{
namespace
{
// Particles fade away between these depths, rather than fill the screen as they pass the camera.
constexpr float GONE_DEPTH = 2;
constexpr float WHOLE_DEPTH = 5;

// Stops descending at a child that has an emitter, because the operation called on it walks on
// from there; going further here would reach its descendants twice. An inactive child is skipped
// with all that is below it.
void ForEachEmitterBelow(const GameObject& object, void (ParticleSystem::*operation)())
{
    for (const auto& child : object.Children())
    {
        if (!child->IsActiveSelf())
            continue;
        if (auto* emitter = child->Find<ParticleSystem>())
            (emitter->*operation)();
        else
            ForEachEmitterBelow(*child, operation);
    }
}
} // namespace

ParticleSystem::ParticleSystem(ParticleEffect effect) : Effect(std::move(effect)), m_picture(LoadSprite(Effect.Picture))
{
    if (m_picture)
        m_picture->Preload();
}

void ParticleSystem::Play()
{
    m_cloud.Play(Effect, Place());
    ForEachEmitterBelow(Object(), &ParticleSystem::Play);
}

void ParticleSystem::Stop()
{
    m_cloud.Stop();
    ForEachEmitterBelow(Object(), &ParticleSystem::Stop);
}

void ParticleSystem::Clear()
{
    m_cloud.Clear();
    ForEachEmitterBelow(Object(), &ParticleSystem::Clear);
}

void ParticleSystem::OnEnable()
{
    // Emitters below are left out, as they have a PlayOnEnable of their own.
    if (Effect.PlayOnEnable)
        m_cloud.Play(Effect, Place());
}

void ParticleSystem::LateUpdate()
{
    if (m_cloud.IsPlaying())
        m_cloud.Advance(Effect, Place(), Time::Delta());
}

void ParticleSystem::OnDisable()
{
    m_cloud.Stop();
    m_cloud.Clear();
}

// Particles left behind get the world position added at birth. The others stay in the object's own
// space, and Draw applies its transform, so they follow it.
EmitterPlace ParticleSystem::Place() const
{
    const Vec3 position = Object().WorldPosition();
    EmitterPlace place{.Origin = Effect.LeaveBehind ? position : Vec3(0)};
    if (const Camera* camera = Use<Renderer>().MainCamera(); camera && Effect.Box.z > 0)
    {
        // Measured from the emitter along z. With the emitter at 0, the camera at 100 and a reach
        // of 80, the stretch is 100 to 180, so a box from 0 to 1000 emits 0.08 of its full rate.
        // Without a camera or a deep box the stretch stays unlimited.
        place.NearZ = camera->Object().WorldPosition().z - position.z;
        place.FarZ = place.NearZ + std::min(camera->Far, camera->Distance.End);
    }
    return place;
}

void ParticleSystem::Draw(WorldPass& pass)
{
    if (m_cloud.Particles().empty() || !m_picture)
        return;

    const View& eye = pass.Eye();
    // Must match the choice in Place: particles left behind are already in world space, and a
    // second transform would displace them.
    const Transform space = Effect.LeaveBehind ? Transform{} : Object().World();
    const Vec3 right = Effect.Flat ? space.Rotation * Vec3(1, 0, 0) : eye.Right;
    const Vec3 up = Effect.Flat ? space.Rotation * Vec3(0, 0, 1) : eye.Up;
    const Surface surface{.Picture = m_picture->Sheet.get(),
                          .SortingOrder = SortingOrder,
                          .Blending = Effect.Additive ? Blend::Additive : Blend::Alpha};

    for (const Particle& particle : m_cloud.Particles())
    {
        ParticlePose pose = m_cloud.PoseOf(Effect, particle);
        const Vec3 center = space.Apply(pose.Position);
        // Only the x scale is used, for width and height alike.
        pose.Size *= space.Scale.x;
        if (!eye.Sees(center, std::max(pose.Size.x, pose.Size.y)))
            continue;
        // At a depth of 3.5 half of the alpha is left. Flat particles are not faded.
        if (!Effect.Flat)
            pose.Tint.a *= Clamp01((eye.DepthOf(center) - GONE_DEPTH) / (WHOLE_DEPTH - GONE_DEPTH));

        Quad quad = QuadOf(pose, center, right, up);
        // QuadOf spans the whole range from 0 to 1; this maps it to the picture's own part of its
        // sheet.
        for (Vertex& corner : quad)
            corner.Uv = m_picture->Uv(corner.Uv);
        pass.Add(surface, quad);
    }
}

ParticleSystem& AddParticles(GameObject& parent, std::string name, const std::vector<ParticleEffect>& layers)
{
    // The first layer is taken without a check below, so an empty list is not allowed.
    ENGINE_ASSERT(!layers.empty());
    GameObject& root = parent.AddChild(std::move(name));
    for (const ParticleEffect& layer : std::span(layers).subspan(1))
        root.AddChild("Layer").Add<ParticleSystem>(layer);
    // The emitter returned sits on the root, so playing it reaches the other layers too.
    return root.Add<ParticleSystem>(layers.front());
}
} // namespace Engine
