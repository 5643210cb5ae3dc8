// All that one view shows. Solids come first and hide what is behind them. Surfaces follow by rising sorting order:
// solids hide them, but they hide nothing themselves, so among them the later one lies on top.
#pragma once

#include "engine/Render/Texture.h"
#include "engine/Render/Triangles.h"
#include "engine/Render/View.h"

namespace Engine
{
class Mesh;
enum class MeshDetail;

struct Surface
{
    Texture* Picture = nullptr; // none draws the tints alone
    int SortingOrder = 0;
    Blend Blending = Blend::Alpha;
    Wrap Wrapping = Wrap::Clamp;
    Hazing Haze = Hazing::Fade;

    // Within one sorting order, surfaces are grouped by texture, which saves draw calls. Those that give their depth
    // come after the others, the farthest first.
    float Depth = UNSORTED;
    static constexpr float UNSORTED = 1e9f;
};

class WorldPass
{
public:
    struct SurfaceDraw
    {
        Surface Look;
        std::uint32_t FirstIndex;
        std::uint32_t IndexCount;
    };

    struct SolidDraw
    {
        const Mesh* Shape;
        MeshDetail Detail;
        bool IsMirrored;
        float Depth;
        Color Tint;
        std::uint32_t FirstPose;
        std::uint32_t PoseCount;
    };

    void Begin(const View& view, Color background);
    const View& Eye() const { return m_view; }
    Color Background() const { return m_background; }

    // `indices` count from the first of `vertices`.
    void Add(const Surface& surface, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void Add(const Surface& surface, const Quad& quad) { Add(surface, quad, QUAD_INDICES); }

    // One pose for each of the mesh's bones. It is left out when it is not in view, and grows in from the haze.
    void Add(const Mesh& mesh, std::span<const Transform> poses, Color tint = WHITE);

    // Sorts what was added, and joins whatever can share a draw call.
    void Finish();

    std::span<const PackedVertex> Vertices() const { return m_vertices; }
    std::span<const std::uint32_t> Indices() const { return m_indices; }
    std::span<const SurfaceDraw> Surfaces() const { return m_surfaces; }
    std::span<const SolidDraw> Solids() const { return m_solids; }
    std::span<const Transform> Poses() const { return m_poses; }

private:
    void JoinSurfaces();

    View m_view;
    Color m_background;
    std::vector<PackedVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<std::uint32_t> m_unsortedIndices;
    std::vector<SurfaceDraw> m_surfaces;
    std::vector<SolidDraw> m_solids;
    std::vector<Transform> m_poses;
};
} // namespace Engine
