/*
 * Builds each kind of solid and compares the volume its triangles enclose with the one known from
 * geometry. A hole, or a triangle that faces inward, changes the sum, so one number checks
 * closure, facing and size together.
 */
#include "engine/Render/MeshBuilder.h"
#include "tests/Support/EngineTest.h"

#include <glm/geometric.hpp>

using namespace Engine;

namespace
{
// Right only for a closed surface whose triangles all face outward.
float VolumeOf(const Geometry& geometry)
{
    float volume = 0;
    for (std::size_t i = 0; i < geometry.Indices.size(); i += 3)
    {
        const auto corner = [&](std::size_t k) { return geometry.Vertices[geometry.Indices[i + k]].Position; };
        // Each triangle spans a signed tetrahedron with the origin, and on a closed surface the
        // parts outside the solid cancel. Outward faces give a negative product in this winding,
        // hence the subtraction.
        volume -= glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}
} // namespace

using MeshTest = EngineTest;

TEST_F(MeshTest, EverySolidIsClosedFacesOutwardAndHasItsVolume)
{
    // Static, so that the lambdas can use it without a capture and still convert to function
    // pointers. It is away from the origin because a hole in a surface around the origin could go
    // unnoticed.
    static constexpr Vec3 HERE(3, -2, 1);
    static constexpr float BALL = 4 * PI / 3;
    static const std::vector<Vec2> square{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    static const std::vector<Vec3> path{HERE, HERE + Vec3(1, 0, 0), HERE + Vec3(2, 0, 0)};
    const struct
    {
        const char* Name;
        void (*Build)(MeshBuilder&);
        float Volume;
    } solids[] = {
        {"ball",
         [](MeshBuilder& m) {
             m.Ball(HERE, {1, 2, 0.5f});
         },
         BALL},
        {"mirrored ball",
         [](MeshBuilder& m) {
             m.At(HERE, {10, 20, 30}, {-1, 2, 1}).Ball(HERE, 1);
         },
         2 * BALL},
        {"capsule", [](MeshBuilder& m) { m.Capsule(HERE, HERE - Vec3(0, 2, 0), 1); }, BALL + 2 * PI},
        {"box",
         [](MeshBuilder& m) {
             m.Box(HERE, {1, 2, 3}, 0.05f);
         },
         6},
        {"disc", [](MeshBuilder& m) { m.Disc(HERE, 1, 2, 0.05f); }, 2 * PI},
        {"ring", [](MeshBuilder& m) { m.Ring(HERE, 3, 2); }, 6 * PI * PI},
        {"tube", [](MeshBuilder& m) { m.Tube(path, 1); }, BALL + 2 * PI},
        {"pillow", [](MeshBuilder& m) { m.Pillow(HERE, square, 3); }, 8},
    };
    for (const auto& [name, build, volume] : solids)
    {
        MeshBuilder builder;
        build(builder.Outline(0));
        // The slack is for curves made of flat triangles and for rounded edges.
        EXPECT_NEAR(VolumeOf(builder.Finish()), volume, volume * 0.03f) << name;
    }
}
