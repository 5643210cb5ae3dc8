// Vectors and the few functions that game code leans on. X is right, y is up, z is forward; angles are degrees.
#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine
{
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float PI = 3.14159265358979f;
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

constexpr float Radians(float degrees)
{
    return degrees * (PI / 180);
}
constexpr float Degrees(float radians)
{
    return radians * (180 / PI);
}
constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float amount)
{
    return from + (to - from) * amount;
}

// A count that stops at the limits of int rather than overflowing.
constexpr int AddClamped(int value, int amount)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + amount, Limits::min(), Limits::max()));
}

// Halves go to the even neighbour. Beyond the range of int the result is the nearest int; not-a-number gives 0.
int RoundToInt(double value);

// Turns about z, then x, then y.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 degrees)
{
    return Euler(degrees.x, degrees.y, degrees.z);
}

// Critically damped approach to `target` in about `smoothTime` seconds. `velocity` is kept between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
} // namespace Engine
