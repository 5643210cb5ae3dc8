// A toy made of coloured solids, toon-shaded and outlined. MeshBuilder makes one; all its copies share a draw call.
#pragma once

#include "engine/Core/Math.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine
{
class MeshBuilder;

struct MeshVertex
{
    Vec3 Position;
    Vec3 Normal;
    std::array<std::uint8_t, 4> Paint; // red, green, blue, and how much of the shading it takes
    float Outline;                     // how far out it is pushed as part of the outline; 0 on the solid itself
    float Bone;
};

struct Geometry
{
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

// Each has about half the triangles of the one before.
enum class MeshDetail
{
    Fine,
    Medium,
    Coarse
};

// The least detail that still looks round where a unit of the mesh covers that many pixels.
MeshDetail DetailFor(float pixelsPerUnit);

// A recipe, which is run only when the mesh is first drawn. So a mesh may be a constant beside its template:
//
//     const Mesh BERRY([](MeshBuilder& berry) { berry.Paint(RED).Ball({0, 0.3f, 0}, 0.3f); });
class Mesh
{
public:
    explicit Mesh(std::function<void(MeshBuilder&)> recipe);
    Mesh(const Mesh&) = delete;

    const Geometry& At(MeshDetail detail) const;

    // Around the origin, of its unposed solids.
    float Radius() const;

    // Unique in the process, and rising in the order of creation.
    std::uint32_t Id() const { return *m_id; }
    std::weak_ptr<const void> Life() const { return m_id; }

private:
    std::function<void(MeshBuilder&)> m_recipe;
    std::shared_ptr<const std::uint32_t> m_id;
    mutable std::array<std::optional<Geometry>, 3> m_geometry; // by detail
    mutable float m_radius = 0;
};
} // namespace Engine
