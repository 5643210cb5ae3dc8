/*
 * Converts between world and screen and tests what is in view, using the eye's three axes. Every
 * method builds on depth along Forward and on the picture's half extent at that depth, so
 * perspective and orthographic lenses share the same code.
 */
#include "engine/Render/View.h"

#include <glm/geometric.hpp>

namespace Engine
{
View::View(const Transform& eye, const Lens& lens, Vec2 size, const Haze& haze)
    : Position(eye.Position), Right(eye.Rotation * Vec3(1, 0, 0)), Up(eye.Rotation * Vec3(0, 1, 0)),
      Forward(eye.Rotation * Vec3(0, 0, 1)), Optics(lens), Distance(haze), Size(size),
      m_slope(lens.OrthographicSize > 0 ? 0 : std::tan(Radians(lens.FieldOfView / 2)))
{
}

float View::DepthOf(Vec3 point) const
{
    return glm::dot(point - Position, Forward);
}

Vec2 View::HalfExtentAt(float depth) const
{
    // One of the two terms is 0. At 60 degrees and depth 10 the half height is about 5.77; an
    // orthographic one is the same at any depth.
    const float height = Optics.OrthographicSize + m_slope * depth;
    return {height * Size.x / Size.y, height};
}

bool View::Sees(Vec3 center, float radius) const
{
    const float depth = DepthOf(center);
    if (depth + radius < Optics.Near || depth - radius > std::min(Optics.Far, Distance.End))
        return false;
    // Measured at the sphere's far end and widened by its radius, so it may accept a sphere just
    // outside but doesn't reject a visible one.
    const Vec2 reach = HalfExtentAt(depth + radius) + radius;
    const Vec3 offset = center - Position;
    return std::abs(glm::dot(offset, Right)) <= reach.x && std::abs(glm::dot(offset, Up)) <= reach.y;
}

Vec3 View::ToScreen(Vec3 point) const
{
    const Vec3 offset = point - Position;
    const float depth = DepthOf(point);
    const Vec2 across(glm::dot(offset, Right), glm::dot(offset, Up));
    // Maps -1 to 1 onto 0 to Size. In perspective the depth must not be 0, where the extent
    // vanishes.
    return {(across / HalfExtentAt(depth) + 1.0f) * Size / 2.0f, depth};
}

Vec3 View::ToWorld(Vec3 screenPoint) const
{
    const Vec2 across = (Vec2(screenPoint) / Size * 2.0f - 1.0f) * HalfExtentAt(screenPoint.z);
    return Position + Right * across.x + Up * across.y + Forward * screenPoint.z;
}
} // namespace Engine
