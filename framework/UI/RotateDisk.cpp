/*
 * Adds a small turn to the object's local rotation on each Update, in proportion to the time
 * passed.
 */
#include "framework/UI/RotateDisk.h"

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"

#include <glm/ext/quaternion_geometric.hpp>

namespace Zendrik
{
void RotateDisk::Update()
{
    Quat& rotation = Object().Local.Rotation;
    // Normalising keeps rounding errors from piling up over many products and distorting the
    // rotation.
    rotation = glm::normalize(rotation * Euler(0, 0, -m_rotateSpeed * Time::Delta()));
}
} // namespace Zendrik
