/*
 * Gathers triangles into shared arrays and cuts them into batches, each a run of indices with one
 * clip and at most one texture.
 */
#include "engine/Render/Overlay.h"

namespace Engine
{
void Overlay::Add(Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                  Blend blend)
{
    if (indices.empty())
        return;

    const auto canJoin = [&](const Batch& batch) {
        // Blend is not compared, as it is packed into each vertex.
        return batch.Bounds == m_scissor && (!texture || !batch.Picture || batch.Picture == texture);
    };
    // Only the last batch may grow, or the drawing order would change.
    if (m_batches.empty() || !canJoin(m_batches.back()))
        m_batches.push_back({texture, m_scissor, static_cast<std::uint32_t>(m_indices.size()), 0});

    Batch& batch = m_batches.back();
    // A batch begun without a texture takes the first that comes: a plain panel, then picture A,
    // then picture B make two batches, the panel sharing A's.
    batch.Picture = texture ? texture : batch.Picture;
    batch.IndexCount += static_cast<std::uint32_t>(indices.size());

    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    for (const Vertex& vertex : vertices)
        m_vertices.push_back(Pack(vertex, blend, !texture));
    // With 4 vertices already held, index 2 becomes 6.
    for (const std::uint32_t index : indices)
        m_indices.push_back(first + index);
}

void Overlay::Clear()
{
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    // The clip goes too, so the next layer starts unclipped.
    m_scissor.reset();
}
} // namespace Engine
