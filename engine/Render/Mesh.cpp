/*
 * Runs a mesh's recipe once for each level of detail that is asked for and keeps the result, so
 * that later calls return the same geometry.
 */
#include "engine/Render/Mesh.h"

#include "engine/Render/MeshBuilder.h"

#include <glm/geometric.hpp>

namespace Engine
{
namespace
{
constexpr std::array SEGMENT_FACTORS{1.0f, 0.7f, 0.42f};

// Initialised at compile time, because constant meshes in other files may take their ids during
// start-up.
constinit std::uint32_t lastId = 0;
} // namespace

// Up to these sizes no chord strays from its arc by more than two thirds of a pixel.
MeshDetail DetailFor(float pixelsPerUnit)
{
    // The gap is about 0.0055 units over the factor squared: for 0.42 that is 0.031, or 0.68 of a
    // pixel at 22 pixels per unit.
    return pixelsPerUnit > 58 ? MeshDetail::Fine : pixelsPerUnit > 22 ? MeshDetail::Medium : MeshDetail::Coarse;
}

Mesh::Mesh(std::function<void(MeshBuilder&)> recipe)
    : m_recipe(std::move(recipe)), m_id(std::make_shared<const std::uint32_t>(++lastId))
{
}

const Geometry& Mesh::At(MeshDetail detail) const
{
    const auto level = static_cast<std::size_t>(detail);
    if (!m_geometry[level])
    {
        MeshBuilder builder(SEGMENT_FACTORS[level]);
        m_recipe(builder);
        m_geometry[level] = builder.Finish();
    }
    return *m_geometry[level];
}

float Mesh::Radius() const
{
    // 0 means not yet measured. This builds the coarse level if need be, and counts the outline's
    // width.
    if (m_radius == 0)
        for (const MeshVertex& vertex : At(MeshDetail::Coarse).Vertices)
            m_radius = std::max(m_radius, glm::length(vertex.Position) + vertex.Outline);
    return m_radius;
}
} // namespace Engine
