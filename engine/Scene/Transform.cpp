/*
 * Scales, turns and then moves a point, and undoes these in reverse: with position 10, scale 2 and
 * no turn, 3 becomes 16 and comes back as 3.
 */
#include "engine/Scene/Transform.h"

#include <glm/ext/quaternion_common.hpp>

namespace Engine
{
Vec3 Transform::Apply(Vec3 point) const
{
    return Position + (Rotation == NO_ROTATION ? Scale * point : Rotation * (Scale * point));
}

Vec3 Transform::ApplyInverse(Vec3 point) const
{
    const Vec3 scaled = glm::conjugate(Rotation) * (point - Position);
    // An axis of scale 0 has no inverse, so it gives 0 instead of dividing by zero.
    const auto unscale = [](float value, float scale) { return scale == 0 ? 0 : value / scale; };
    return {unscale(scaled.x, Scale.x), unscale(scaled.y, Scale.y), unscale(scaled.z, Scale.z)};
}

Transform operator*(const Transform& parent, const Transform& child)
{
    return {parent.Apply(child.Position), parent.Rotation * child.Rotation, parent.Scale * child.Scale};
}
} // namespace Engine
