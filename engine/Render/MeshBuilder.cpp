/*
 * Turns grids of surface points into vertices and triangles, which gather in one geometry until
 * Finish moves it out. The setters store a state that Sheet reads as it adds each solid, so they
 * affect later solids and leave earlier ones alone. Sheet places the points by the current frame,
 * joins them into triangles and, if an outline is set, has AddOutline append a second copy of what
 * it has just added.
 */
#include "engine/Render/MeshBuilder.h"

#include "engine/Render/Triangles.h"
#include "engine/Storage/Palette.h"

#include <glm/geometric.hpp>

namespace Engine
{
MeshBuilder& MeshBuilder::Paint(Color color)
{
    m_paint = color;
    return *this;
}

MeshBuilder& MeshBuilder::Outline(float width)
{
    m_outline = width;
    return *this;
}

MeshBuilder& MeshBuilder::Shading(float amount)
{
    m_shading = amount;
    return *this;
}

MeshBuilder& MeshBuilder::Bone(int index)
{
    m_bone = index;
    return *this;
}

MeshBuilder& MeshBuilder::Detail(float factor)
{
    m_detailFactor = factor;
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 degrees, Vec3 scale)
{
    return At(Transform{position, Euler(degrees), scale});
}

MeshBuilder& MeshBuilder::At(const Transform& frame)
{
    m_frame = frame;
    return *this;
}

int MeshBuilder::SegmentsFor(float radius) const
{
    // The gap between a chord and its arc stays the same when the count goes with the root of the radius.
    const float segments = 30 * std::sqrt(std::abs(radius) + m_outline) * m_detail * m_detailFactor;
    // Halving before rounding makes the count even. A radius of 0.3 with the usual outline and
    // factors of 1 gives 30 * sqrt(0.328) = 17.2, half of which rounds to 9, so 18 segments. Small
    // solids keep at least 8, or 6 at low detail.
    return std::clamp(2 * RoundToInt(segments / 2), m_detail * m_detailFactor < 0.5f ? 6 : 8, 96);
}

MeshBuilder& MeshBuilder::Sheet(int columns, int rows, const std::function<SurfacePoint(int column, int row)>& pointAt)
{
    auto& vertices = m_geometry.Vertices;
    // Earlier solids stay in the same arrays, so the new indices, and the outline's copy, must
    // start from here.
    const std::size_t firstVertex = vertices.size();
    const std::size_t firstIndex = m_geometry.Indices.size();
    // The alpha byte carries the shading amount, not opacity.
    const auto paint = ToBytes(m_paint.WithAlpha(m_shading));
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
        {
            const SurfacePoint point = pointAt(column, row);
            // Dividing by the scale keeps a normal square to a stretched surface, so no part of
            // the scale may be 0. The point's normal may have any length but 0, as it is
            // normalised here.
            const Vec3 normal = glm::normalize(m_frame.Rotation * (point.Normal / m_frame.Scale));
            vertices.push_back({m_frame.Apply(point.Position), normal, paint, 0, static_cast<float>(m_bone)});
        }

    // Anticlockwise from the outside; those without an area, as at a pole, are dropped.
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 face =
            glm::cross(vertices[b].Position - vertices[a].Position, vertices[c].Position - vertices[a].Position);
        // The cross product is twice the area, so this drops triangles where that is below 1e-7.
        if (glm::dot(face, face) < 1e-14f)
            return;
        if (glm::dot(face, vertices[a].Normal + vertices[b].Normal + vertices[c].Normal) > 0)
            std::swap(b, c);
        m_geometry.Indices.insert(m_geometry.Indices.end(), {a, b, c});
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
        {
            // Each row holds columns + 1 vertices. With 8 columns and no earlier solids, row 1 and
            // column 2 give 11, and the vertex above it is 20.
            const auto below = static_cast<std::uint32_t>(firstVertex + row * (columns + 1) + column);
            const std::uint32_t above = below + columns + 1;
            addTriangle(below, below + 1, above + 1);
            addTriangle(below, above + 1, above);
        }

    if (m_outline > 0)
        AddOutline(firstVertex, firstIndex);
    return *this;
}

// The outline is a swollen copy turned inside out: only its far side is drawn, and that shows around the solid.
void MeshBuilder::AddOutline(std::size_t firstVertex, std::size_t firstIndex)
{
    auto& [vertices, indices] = m_geometry;
    // An alpha of 0 means no shading, so the outline keeps its flat ink colour.
    const auto ink = ToBytes(ParseColor("Ink").value_or(BLACK).WithAlpha(0));
    const auto count = static_cast<std::uint32_t>(vertices.size() - firstVertex);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        // Copied out first, because push_back may move the array that it comes from.
        MeshVertex vertex = vertices[firstVertex + i];
        vertex.Paint = ink;
        vertex.Outline = m_outline;
        vertices.push_back(vertex);
    }
    // The end is fixed beforehand, since the loop itself makes the array grow. Adding `count`
    // leads from a vertex to its copy, and exchanging the last two corners turns the triangle
    // over.
    for (std::size_t i = firstIndex, end = indices.size(); i < end; i += 3)
        indices.insert(indices.end(), {indices[i] + count, indices[i + 2] + count, indices[i + 1] + count});
}
} // namespace Engine
