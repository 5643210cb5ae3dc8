#include "engine/Render/Mesh.h"

#include "engine/Render/MeshBuilder.h"

#include <glm/geometric.hpp>

namespace Engine
{
namespace
{
constexpr float COARSE_DETAIL = 0.42f;

constinit std::uint32_t lastId = 0;

const Geometry& Build(std::optional<Geometry>& geometry, const std::function<void(MeshBuilder&)>& recipe, float detail)
{
    if (!geometry)
    {
        MeshBuilder builder(detail);
        recipe(builder);
        geometry = builder.Finish();
    }
    return *geometry;
}
} // namespace

Mesh::Mesh(std::function<void(MeshBuilder&)> recipe)
    : m_recipe(std::move(recipe)), m_id(std::make_shared<const std::uint32_t>(++lastId))
{
}

const Geometry& Mesh::Fine() const
{
    return Build(m_fine, m_recipe, 1);
}

const Geometry& Mesh::Coarse() const
{
    return Build(m_coarse, m_recipe, COARSE_DETAIL);
}

float Mesh::Radius() const
{
    if (m_radius == 0)
        for (const MeshVertex& vertex : Coarse().Vertices)
            m_radius = std::max(m_radius, glm::length(vertex.Position) + vertex.Outline);
    return m_radius;
}
} // namespace Engine
