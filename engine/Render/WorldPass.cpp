/*
 * Collects one view's surfaces and solids, then orders them for drawing. Begin must come first,
 * because adding packs vertices at once and culls solids against the view. Finish sorts the draws
 * and builds the final index list, which stays empty until then. Draws refer to shared vertex,
 * index and pose lists by position.
 */
#include "engine/Render/WorldPass.h"

#include "engine/Render/Mesh.h"

#include <glm/geometric.hpp>

#include <tuple>

namespace Engine
{
namespace
{
// The far part of the haze, in which solids grow to their size.
constexpr float GROWING_PART = 0.35f;

float LargestScale(const Transform& pose)
{
    return std::max({std::abs(pose.Scale.x), std::abs(pose.Scale.y), std::abs(pose.Scale.z)});
}

// Surfaces that agree in this can share a draw call.
auto StateOf(const Surface& look)
{
    // Alpha and additive surfaces count as equal, since Pack has put their difference into the
    // tint. Fade and Tint do too, as each vertex carries a switch for that.
    return std::tuple(look.Blending != Blend::Opaque, look.Picture ? look.Picture->Id() : 0, look.Wrapping,
                      look.Haze == Hazing::None);
}
} // namespace

void WorldPass::Begin(const View& view, Color background)
{
    m_view = view;
    m_background = background;
    m_vertices.clear();
    m_indices.clear();
    m_unsortedIndices.clear();
    m_surfaces.clear();
    m_solids.clear();
    m_poses.clear();
}

void WorldPass::Add(const Surface& surface, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices)
{
    if (indices.empty())
        return;

    // Notes where the indices will start, so it has to come before they are appended.
    m_surfaces.push_back(
        {surface, static_cast<std::uint32_t>(m_unsortedIndices.size()), static_cast<std::uint32_t>(indices.size())});
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    for (const Vertex& vertex : vertices)
        m_vertices.push_back(Pack(vertex, surface.Blending, surface.Haze == Hazing::Fade));
    for (const std::uint32_t index : indices)
        m_unsortedIndices.push_back(first + index);
}

void WorldPass::Add(const Mesh& mesh, std::span<const Transform> poses, Color tint)
{
    // The first pose is the root, so there must be at least one.
    const Transform& root = poses.front();
    float radius = 0;
    for (const Transform& pose : poses)
        radius = std::max(radius, glm::distance(pose.Position, root.Position) + mesh.Radius() * LargestScale(pose));

    const float depth = m_view.DepthOf(root.Position);
    // Full size up to a haze of 0.65. At 0.825, shrinking is 0.5 and growth 0.75; at 1 nothing is
    // left and the mesh is skipped.
    const float shrinking = 1 - Clamp01((1 - m_view.Distance.AmountAt(depth)) / GROWING_PART);
    const float growth = 1 - shrinking * shrinking;
    if (radius * growth <= 0 || !m_view.Sees(root.Position, radius))
        return;

    // The root may lie at or behind the eye while the mesh is in view, so depth is held at Near or
    // more.
    const MeshDetail detail =
        DetailFor(LargestScale(root) * m_view.PixelsPerUnitAt(std::max(depth, m_view.Optics.Near)));
    // An odd number of negative scales mirrors the mesh, which reverses its triangles' winding.
    m_solids.push_back({&mesh, detail, root.Scale.x * root.Scale.y * root.Scale.z < 0, depth, tint,
                        static_cast<std::uint32_t>(m_poses.size()), static_cast<std::uint32_t>(poses.size())});
    // Bones move toward the root as they shrink, so the mesh scales as a whole.
    for (const Transform& pose : poses)
        m_poses.push_back({Lerp(root.Position, pose.Position, growth), pose.Rotation, pose.Scale * growth});
}

void WorldPass::Finish()
{
    // Equal meshes end up side by side, the nearest first. The first pose breaks ties, as this
    // sort isn't stable.
    std::ranges::sort(m_solids, {}, [](const SolidDraw& solid) {
        return std::tuple(solid.Detail, solid.Shape->Id(), solid.IsMirrored, solid.Depth, solid.FirstPose);
    });
    // Negated depth puts the farthest first, and UNSORTED ahead of them all.
    std::ranges::sort(m_surfaces, {}, [](const SurfaceDraw& draw) {
        return std::tuple(draw.Look.SortingOrder, -draw.Look.Depth, StateOf(draw.Look), draw.FirstIndex);
    });
    JoinSurfaces();
}

void WorldPass::JoinSurfaces()
{
    std::size_t count = 0;
    // A copy, because the slot being read may be overwritten below. Only neighbours are joined,
    // which keeps the drawing order: quads of states A, A, B leave two draws of 12 and 6 indices.
    for (const SurfaceDraw draw : m_surfaces)
    {
        if (count == 0 || StateOf(m_surfaces[count - 1].Look) != StateOf(draw.Look))
            m_surfaces[count++] = {draw.Look, static_cast<std::uint32_t>(m_indices.size()), 0};
        m_surfaces[count - 1].IndexCount += draw.IndexCount;

        const auto first = m_unsortedIndices.begin() + draw.FirstIndex;
        m_indices.insert(m_indices.end(), first, first + draw.IndexCount);
    }
    m_surfaces.resize(count);
}
} // namespace Engine
