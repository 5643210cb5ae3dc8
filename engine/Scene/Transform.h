// A place, a turn and a size, relative to a parent.
#pragma once

#include "engine/Core/Math.h"

namespace Engine
{
struct Transform
{
    Vec3 Position{0};
    Quat Rotation = NO_ROTATION;
    Vec3 Scale{1};

    Vec3 Apply(Vec3 point) const;
    Vec3 ApplyInverse(Vec3 point) const;
};

// The child as the parent's parent sees it. Scales multiply axis by axis, so nothing is ever sheared.
Transform operator*(const Transform& parent, const Transform& child);
} // namespace Engine
