/*
 * Draws a posed mesh on the processor with a small depth-buffered rasterizer. Vertices are first
 * posed by their bones and fitted to a square grid of samples, then triangles are filled into that
 * grid, where the nearest one wins. Colour is worked out only at the end, when blocks of samples
 * are averaged into pixels. Corners and samples point back into the geometry's vertices, so the
 * geometry has to stay unchanged until the picture is done.
 */
#include "engine/Render/Portrait.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <limits>

namespace Engine
{
namespace
{
constexpr int SUPERSAMPLING = 2;
constexpr float MARGIN = 0.03f;
constexpr Vec3 OUTLINE_COLOR{0x3B, 0x27, 0x48};
constexpr Vec3 SHADE{0.86f, 0.79f, 0.9f};
// Points left, up and to the viewer, as smaller z is nearer. It is almost of unit length, so its
// dot product with a unit normal stays close to the range from -1 to 1.
constexpr Vec3 TO_LIGHT{-0.42f, 0.7f, -0.58f};

struct Corner
{
    Vec3 Position;
    Vec3 Normal;
    const MeshVertex* Source;
};

struct Sample
{
    float Depth = std::numeric_limits<float>::max();
    float Light = 0;
    // Null means that no triangle covers the sample, and then Paint must not be called.
    const MeshVertex* Source = nullptr;

    Vec3 Paint() const
    {
        if (Source->Outline > 0)
            return OUTLINE_COLOR;
        const auto [red, green, blue, shading] = Source->Paint;
        // The hard threshold makes the toon edge. The vertex's fourth paint byte sets the strength
        // of its shade: a red of 200 becomes 172 in shade at 255, and stays 200 at 0.
        return Vec3(red, green, blue) * Lerp(Vec3(1), SHADE, Light < -0.08f ? shading / 255.0f : 0);
    }
};

// In samples from the top left.
std::vector<Corner> PoseAndFit(const Geometry& geometry, std::span<const Transform> bones, float side)
{
    std::vector<Corner> corners;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const MeshVertex& vertex : geometry.Vertices)
    {
        const Transform& bone = bones[static_cast<std::size_t>(vertex.Bone)];
        // The outline's width is added before the bone is applied, so it scales with the bone.
        const Vec3 position = bone.Apply(vertex.Position + vertex.Normal * vertex.Outline);
        corners.push_back({position, bone.Rotation * vertex.Normal, &vertex});
        low = glm::min(low, Vec2(position));
        high = glm::max(high, Vec2(position));
    }

    // The longer extent fills 94% of the side: of 200 samples it takes 188, with 6 left free at
    // either end. Fill relies on this margin, as it doesn't check bounds.
    const float scale = side * (1 - 2 * MARGIN) / std::max(high.x - low.x, high.y - low.y);
    // The y axis is flipped because rows run downward. Depth keeps its own unit, since it is only
    // compared.
    for (Corner& corner : corners)
        corner.Position = {(Vec2(corner.Position) - (low + high) / 2.0f) * Vec2(scale, -scale) + side / 2,
                           corner.Position.z};
    return corners;
}

void Fill(std::vector<Sample>& samples, int side, const Corner& a, const Corner& b, const Corner& c)
{
    // An outline is the far side of a slightly larger solid.
    const float facing = a.Normal.z + b.Normal.z + c.Normal.z;
    // A negative sum faces the viewer. Outlines lose those triangles, or they would cover the
    // mesh. Other triangles go only when clearly turned away, so those at the rim stay.
    if (a.Source->Outline > 0 ? facing < 0 : facing > 1)
        return;

    const Vec3 ab = b.Position - a.Position;
    const Vec3 ac = c.Position - a.Position;
    // Twice the signed area. Its sign cancels out in u and v, so either winding works.
    const float area = ab.x * ac.y - ab.y * ac.x;
    if (area == 0)
        return;

    const Vec3 light(glm::dot(a.Normal, TO_LIGHT), glm::dot(b.Normal, TO_LIGHT), glm::dot(c.Normal, TO_LIGHT));
    const Vec3 low = glm::min(a.Position, glm::min(b.Position, c.Position));
    const Vec3 high = glm::max(a.Position, glm::max(b.Position, c.Position));
    // Visits the whole coordinates within the bounds: from 2.3 to 5.7 these are 3, 4 and 5.
    for (int y = static_cast<int>(low.y) + 1; y <= static_cast<int>(high.y); ++y)
        for (int x = static_cast<int>(low.x) + 1; x <= static_cast<int>(high.x); ++x)
        {
            const float dx = static_cast<float>(x) - a.Position.x;
            const float dy = static_cast<float>(y) - a.Position.y;
            const float u = (dx * ac.y - dy * ac.x) / area;
            const float v = (ab.x * dy - ab.y * dx) / area;
            const float depth = a.Position.z + u * ab.z + v * ac.z;
            Sample& sample = samples[y * side + x];
            // The small tolerance keeps samples on a shared edge from falling between two
            // triangles. Light is interpolated, but the paint of the whole triangle is that of
            // corner a.
            if (u >= -1e-4f && v >= -1e-4f && u + v <= 1.0001f && depth < sample.Depth)
                sample = {depth, light.x * (1 - u - v) + light.y * u + light.z * v, a.Source};
        }
}
} // namespace

Pixels DrawPortrait(const Geometry& geometry, std::span<const Transform> bones, int size)
{
    const int side = size * SUPERSAMPLING;
    const std::vector<Corner> corners = PoseAndFit(geometry, bones, static_cast<float>(side));
    std::vector<Sample> samples(side * side);
    for (auto index = geometry.Indices.begin(); index != geometry.Indices.end(); index += 3)
        Fill(samples, side, corners[index[0]], corners[index[1]], corners[index[2]]);

    Pixels portrait{size, size, {}};
    portrait.Bytes.reserve(size * size * 4);
    for (int y = 0; y < side; y += SUPERSAMPLING)
        for (int x = 0; x < side; x += SUPERSAMPLING)
        {
            Vec4 sum(0);
            for (int i = 0; i < SUPERSAMPLING * SUPERSAMPLING; ++i)
                if (const Sample& sample = samples[(y + i / SUPERSAMPLING) * side + x + i % SUPERSAMPLING];
                    sample.Source)
                    sum += Vec4(sample.Paint(), 1);
            // Only covered samples count toward the colour, so the rim isn't darkened; coverage
            // goes into alpha instead. With 3 of 4 samples covered, alpha is 191. Empty pixels get
            // the outline's colour under alpha 0, which suits later filtering.
            const Vec3 color = sum.a > 0 ? Vec3(sum) / sum.a : OUTLINE_COLOR;
            for (const float channel : {color.r, color.g, color.b, sum.a * 255 / (SUPERSAMPLING * SUPERSAMPLING)})
                portrait.Bytes.push_back(static_cast<std::uint8_t>(channel));
        }
    return portrait;
}
} // namespace Engine
