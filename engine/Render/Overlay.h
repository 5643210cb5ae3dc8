// The flat layer over the world: triangles in screen pixels, drawn in the order in which they are added.
// Neighbours with the same texture and clip share a draw call.
#pragma once

#include "engine/Render/Texture.h"
#include "engine/Render/Triangles.h"

#include <optional>

namespace Engine
{
class Overlay
{
public:
    // Left, bottom, right and top, in pixels.
    using Scissor = std::optional<Vec4>;

    struct Batch
    {
        Texture* Picture;
        Scissor Bounds;
        std::uint32_t FirstIndex;
        std::uint32_t IndexCount;
    };

    // Holds for what is added from now on.
    void SetScissor(Scissor bounds) { m_scissor = bounds; }

    // `indices` count from the first of `vertices`. Without a texture the tints alone are drawn, and such triangles
    // join whatever batch is open.
    void Add(Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
             Blend blend = Blend::Alpha);
    void Add(Texture* texture, const Quad& quad, Blend blend = Blend::Alpha)
    {
        Add(texture, quad, QUAD_INDICES, blend);
    }

    void Clear();

    std::span<const PackedVertex> Vertices() const { return m_vertices; }
    std::span<const std::uint32_t> Indices() const { return m_indices; }
    std::span<const Batch> Batches() const { return m_batches; }

private:
    std::vector<PackedVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Batch> m_batches;
    Scissor m_scissor;
};
} // namespace Engine
