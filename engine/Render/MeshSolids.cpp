// The solids that a MeshBuilder offers, each as a sheet of points and normals.
#include "engine/Render/MeshBuilder.h"

#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>

namespace Engine
{
namespace
{
constexpr float QUARTER = PI / 2;

Vec2 Direction(float angle)
{
    return {std::cos(angle), std::sin(angle)};
}

// How far along a step is, from 0 to 1; `steps` must not be 0.
float Part(int step, int steps)
{
    return static_cast<float>(step) / static_cast<float>(steps);
}

// The shortest turn that takes one unit vector to another.
Quat TurnBetween(Vec3 from, Vec3 to)
{
    const Vec3 axis = glm::cross(from, to);
    // Ways that are nearly parallel leave a cross product too short to give an axis.
    if (glm::dot(axis, axis) < 1e-10f)
        return glm::dot(from, to) > 0 ? NO_ROTATION : Euler(180, 0, 0);
    // The cross product's length is the sine and the dot product the cosine, so atan2 gives the
    // angle from 0 to a half turn, and stays exact for small ones.
    return glm::angleAxis(std::atan2(glm::length(axis), glm::dot(from, to)), glm::normalize(axis));
}

// To the right of the way from `before` through `point` to `after`; a neighbour that lies on the point is ignored.
Vec2 SideNormal(Vec2 before, Vec2 point, Vec2 after)
{
    const auto unit = [](Vec2 way) { return way == Vec2(0) ? way : glm::normalize(way); };
    // Both ways are made unit length first, so that a long side does not outweigh a short one.
    // From (0, 0) through (1, 0) to (1, 1) the sum points along (1, 1), and the normal along (1,
    // -1).
    const Vec2 way = unit(unit(point - before) + unit(after - point));
    return way == Vec2(0) ? Vec2(1, 0) : Vec2(way.y, -way.x);
}
} // namespace

// Appends points from one angle to the other, both ends included, with 0 pointing outwards and a
// quarter turn up. The arc gets its share of a full circle's segments: half of 18 makes 9 steps
// and 10 points. A radius of 0 still gives several points in one place with turning normals, which
// makes a sharp edge.
void MeshBuilder::AddArc(std::vector<ProfilePoint>& profile, Vec2 center, float radius, float from, float to) const
{
    const int steps = std::max(1, RoundToInt(SegmentsFor(radius) * (to - from) / (2 * PI)));
    for (int step = 0; step <= steps; ++step)
    {
        const Vec2 normal = Direction(Lerp(from, to, Part(step, steps)));
        profile.push_back({center + normal * radius, normal});
    }
}

// Spins the profile around the y axis of `frame`, with one row for each of its points. The
// builder's own frame is applied afterwards, in Sheet, and has no part in the number of segments.
MeshBuilder& MeshBuilder::Revolve(const Transform& frame, std::span<const ProfilePoint> profile)
{
    float widest = 0;
    for (const ProfilePoint& point : profile)
        widest = std::max(widest, point.Position.x * std::max(frame.Scale.x, frame.Scale.z));

    const int segments = SegmentsFor(widest);
    return Sheet(segments, static_cast<int>(profile.size()) - 1, [&](int column, int row) {
        // The remainder brings the last column back to angle 0, so that it meets the first exactly
        // and leaves no crack.
        const Vec2 out = Direction(2 * PI * Part(column % segments, segments));
        const auto swing = [out](Vec2 point) { return Vec3(out.x * point.x, point.y, out.y * point.x); };
        return SurfacePoint{frame.Apply(swing(profile[row].Position)),
                            frame.Rotation * (swing(profile[row].Normal) / frame.Scale)};
    });
}

// Made as a round ball of the largest radius and then squashed: radii of 0.5, 0.3 and 0.2 give a
// scale of 1, 0.6 and 0.4. No radius may be 0, since normals are divided by the scale.
MeshBuilder& MeshBuilder::Ball(Vec3 center, Vec3 radii)
{
    const float radius = std::max({radii.x, radii.y, radii.z});
    std::vector<ProfilePoint> profile;
    AddArc(profile, {0, 0}, radius, -QUARTER, QUARTER);
    return Revolve({center, NO_ROTATION, radii / radius}, profile);
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, float baseRadius, Vec3 tip, float tipRadius)
{
    const float length = glm::distance(base, tip);
    // One ball then lies within the other, so the larger is the whole hull. Past this point the
    // length is above 0 and the arcsine below has a valid argument.
    if (length <= std::abs(baseRadius - tipRadius))
        return baseRadius > tipRadius ? Ball(base, baseRadius) : Ball(tip, tipRadius);

    // The angle at which a straight side touches both balls. Radii of 0.25 and 0.05 at a distance
    // of 0.4 give asin(0.5), or 30 degrees: the base arc runs from -90 to 30 and the tip arc from
    // 30 to 90. Both have the same normal where the side joins them, so no crease shows.
    const float slant = std::asin((baseRadius - tipRadius) / length);
    std::vector<ProfilePoint> profile;
    AddArc(profile, {0, 0}, baseRadius, -QUARTER, slant);
    AddArc(profile, {0, length}, tipRadius, slant, QUARTER);
    return Revolve({base, TurnBetween({0, 1, 0}, (tip - base) / length)}, profile);
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, float height, float edgeRadius)
{
    // A rounding larger than the disc allows is cut down: radius 0.5, height 0.2 and edge 0.3
    // leave an edge of 0.1, with the arcs centred 0.4 from the axis.
    edgeRadius = std::min({edgeRadius, radius, height / 2});
    const Vec2 inner(radius - edgeRadius, height / 2 - edgeRadius);
    // The profile starts and ends on the axis. Its first two normals both point down and its last
    // two both up, which keeps the caps flat.
    std::vector<ProfilePoint> profile{{{0, -height / 2}, {0, -1}}};
    AddArc(profile, {inner.x, -inner.y}, edgeRadius, -QUARTER, 0);
    AddArc(profile, inner, edgeRadius, 0, QUARTER);
    profile.push_back({{0, height / 2}, {0, 1}});
    return Revolve({center}, profile);
}

MeshBuilder& MeshBuilder::Ring(Vec3 center, float radius, float thickness)
{
    std::vector<ProfilePoint> profile;
    // `radius` reaches to the middle of the ring's body and `thickness` is the full width of that:
    // 0.5 and 0.2 span 0.4 to 0.6 from the axis.
    AddArc(profile, {radius, 0}, thickness / 2, -PI, PI);
    return Revolve({center}, profile);
}

// A ball that is cut into its eight octants, which are then pulled apart.
MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, float cornerRadius)
{
    cornerRadius = std::min({cornerRadius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 inner = size / 2.0f - cornerRadius;
    const int steps = std::max(1, SegmentsFor(cornerRadius) / 4);
    // Each quarter has both its end points to itself. The next quarter starts in the same
    // direction but from another corner, and the gap between the two is a flat side.
    const int points = steps + 1; // of a quarter turn
    // Two halves of `points` rows, with a pole below and one above. With 2 steps that is 3 points
    // to a quarter, 12 columns, rows 1 to 3 for the lower half, 4 to 6 for the upper, and poles at
    // 0 and 7.
    const int lastRow = 2 * points + 1;
    return Sheet(4 * points, lastRow, [&](int column, int row) {
        if (row == 0 || row == lastRow)
        {
            // The middle of the bottom or top face, from which triangles fan out to the rounded
            // corners.
            const Vec3 pole(0, row == 0 ? -1 : 1, 0);
            return SurfacePoint{center + pole * (size.y / 2), pole};
        }
        const int quadrant = column / points % 4;
        const int half = (row - 1) / points;
        const Vec2 out = Direction(QUARTER * (quadrant + Part(column % points, steps)));
        const Vec2 rise = Direction(QUARTER * (half - 1 + Part((row - 1) % points, steps)));
        const Vec3 normal(out.x * rise.x, rise.y, out.y * rise.x);
        // The signs of the corner this point belongs to; `inner` times these is the centre of that
        // corner's rounding.
        const Vec3 octant(quadrant == 0 || quadrant == 3 ? 1 : -1, 2 * half - 1, quadrant < 2 ? 1 : -1);
        return SurfacePoint{center + octant * inner + normal * cornerRadius, normal};
    });
}

// Lays a hoop of points across the path at each of its points, and closes both ends with half
// balls. The path needs at least two points, and the neighbours of a point must not coincide, as
// the way between them gives the hoop its direction.
MeshBuilder& MeshBuilder::Tube(std::span<const Vec3> path, float radius)
{
    struct Hoop
    {
        Vec3 Center;
        Quat Turn;
        float Latitude; // 0 but on the two round ends
    };

    const int segments = SegmentsFor(radius);
    const int capSteps = std::max(1, segments / 4);
    std::vector<Hoop> hoops;
    Quat turn = NO_ROTATION;
    for (std::size_t i = 0; i < path.size(); ++i)
    {
        const bool isLast = i + 1 == path.size();
        const Vec3 way = glm::normalize(path[isLast ? i : i + 1] - path[i == 0 ? i : i - 1]);
        // Each hoop turns on from the one before rather than from the y axis, so that the hose
        // does not twist between them.
        turn = TurnBetween(turn * Vec3(0, 1, 0), way) * turn;
        // The first point gets the hoops of the lower cap and the last those of the upper. With 4
        // cap steps, a path of three points has 5 + 1 + 5 = 11 hoops.
        for (int step = i == 0 ? -capSteps : 0; step <= (isLast ? capSteps : 0); ++step)
            hoops.push_back({path[i], turn, QUARTER * Part(step, capSteps)});
    }
    return Sheet(segments, static_cast<int>(hoops.size()) - 1, [&](int column, int row) {
        const Vec2 out = Direction(2 * PI * Part(column % segments, segments));
        const Vec2 rise = Direction(hoops[row].Latitude);
        const Vec3 normal = hoops[row].Turn * Vec3(out.x * rise.x, rise.y, out.y * rise.x);
        return SurfacePoint{hoops[row].Center + normal * radius, normal};
    });
}

// Each row is the edge drawn in towards the centre by a cosine and lifted by a sine. The edge
// points are relative to `center`, and the thickness must not be 0.
MeshBuilder& MeshBuilder::Pillow(Vec3 center, std::span<const Vec2> edge, float thickness)
{
    const int count = static_cast<int>(edge.size());
    // An even number puts a row exactly on the edge, at half height, while the first and last rows
    // shrink to the middle of the two faces.
    const int rows = 2 * std::max(2, SegmentsFor(thickness) / 4);
    return Sheet(count, rows, [&](int column, int row) {
        const Vec2 point = edge[column % count];
        Vec2 out = SideNormal(edge[(column + count - 1) % count], point, edge[(column + 1) % count]);
        // For the edge point (0.5, 0), a side normal of (1, 0) or (-1, 0) becomes (2, 0) either
        // way.
        out /= glm::dot(out, point); // outward whichever way the edge runs, and flatter where the pillow is wider
        const Vec2 rise = Direction(PI * (Part(row, rows) - 0.5f));
        return SurfacePoint{center + Vec3(point * rise.x, rise.y * thickness / 2),
                            Vec3(out * rise.x, rise.y * 2 / thickness)};
    });
}
} // namespace Engine
