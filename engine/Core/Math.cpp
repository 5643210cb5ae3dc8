/*
 * Implements rounding, Euler rotation and damping for game code.
 */
#include "engine/Core/Math.h"

#include <glm/ext/quaternion_trigonometric.hpp>

#include <limits>

namespace Engine
{
int RoundToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Clamping would let not-a-number through, and converting it to int is undefined.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Quat Euler(float x, float y, float z)
{
    // The rightmost factor acts first, so reordering these changes the rotation.
    return glm::angleAxis(Radians(y), Vec3(0, 1, 0)) * glm::angleAxis(Radians(x), Vec3(1, 0, 0)) *
           glm::angleAxis(Radians(z), Vec3(0, 0, 1));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The exact solution of the spring, so the result does not depend on how time is cut into steps.
    const float frequency = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + frequency * offset) * deltaTime;
    // From 0 towards 10 at rest, with a smooth time of 1 and a step of 0.5, the offset and the
    // drift are both -10 and the decay is 0.368. The next offset is -7.36, so the result is 2.64.
    const float nextOffset = (offset + drift) * decay;
    // A change of sign means that the target was passed; the value then lands on it with no
    // velocity.
    const bool overshoots = offset * nextOffset < 0;
    velocity = overshoots ? 0 : (velocity - frequency * drift) * decay;
    return overshoots ? target : target + nextOffset;
}
} // namespace Engine
