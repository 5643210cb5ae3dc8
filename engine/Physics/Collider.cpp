/*
 * Registers box colliders with Physics while they are enabled, and moves rigid bodies by their
 * velocity in each physics step.
 */
#include "engine/Physics/Collider.h"

#include "engine/Core/Services.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/GameObject.h"

#include <utility>

namespace Engine
{
void BoxCollider::OnEnable()
{
    m_proxy = Use<Physics>().Add(*this);
}

void BoxCollider::OnDisable()
{
    // The handle is reset to 0 as it is given back.
    Use<Physics>().Remove(std::exchange(m_proxy, 0));
}

void RigidBody::PhysicsStep()
{
    constexpr float GRAVITY = 9.81f;
    if (IsKinematic)
    {
        Velocity = Vec3(0);
        return;
    }
    // Gravity changes the velocity before the move, so this step already uses the new speed.
    if (UseGravity)
        Velocity.y -= GRAVITY * Time::Delta();
    Object().SetWorldPosition(Object().WorldPosition() + Velocity * Time::Delta());
}
} // namespace Engine
