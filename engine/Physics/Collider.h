// Trigger volumes. They push nothing; they tell the components on both objects who has met whom.
// Two colliders meet when at least one is on an object with a RigidBody, and each has the other's layer in its mask.
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine
{
using LayerMask = std::uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer)
{
    return LayerMask{1} << layer;
}

// A box whose centre moves with its object and whose sides stay parallel to the world's axes.
class BoxCollider final : public Component
{
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : Size(size), Center(center) {}

    Vec3 Size;
    Vec3 Center;
    LayerMask Meets = ALL_LAYERS;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::uint64_t m_proxy = 0; // while enabled
};

// Marks an object whose colliders look for contacts. Unless it is kinematic, it falls.
class RigidBody final : public Component
{
public:
    bool IsKinematic = true;
    bool UseGravity = false;
    Vec3 Velocity{0};

private:
    void PhysicsStep() override;
};

struct Contact
{
    BoxCollider& Other;
};
} // namespace Engine
