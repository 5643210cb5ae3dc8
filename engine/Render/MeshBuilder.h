// Models a mesh from plump solids. Paint, Outline, Shading, Bone and At hold until they are set again:
//
//     fish.Paint(ORANGE).Ball({0, 0, 0}, {0.5f, 0.3f, 0.2f});
//     fish.At({0.45f, 0, 0}, {0, 0, 90}).Cone({0, -0.2f, 0}, 0.25f, {0, 0.2f, 0}, 0.05f);
#pragma once

#include "engine/Core/Color.h"
#include "engine/Render/Mesh.h"
#include "engine/Scene/Transform.h"

#include <span>

namespace Engine
{
class MeshBuilder
{
public:
    static constexpr float USUAL_OUTLINE = 0.028f;

    // `detail` scales the number of segments: 1 suits a thing that fills a quarter of the screen's width.
    explicit MeshBuilder(float detail = 1) : m_detail(detail) {}

    MeshBuilder& Paint(Color color);
    MeshBuilder& Outline(float width);  // world units; 0 for none
    MeshBuilder& Shading(float amount); // 0 shines by itself, 1 is fully lit and shaded
    MeshBuilder& Bone(int index);       // which of the renderer's bones carries it
    MeshBuilder& Detail(float factor);  // more segments for what is seen close, fewer for what is not

    // The frame in which the next solids are given.
    MeshBuilder& At(Vec3 position, Vec3 degrees = Vec3(0), Vec3 scale = Vec3(1));
    MeshBuilder& At(const Transform& frame);

    MeshBuilder& Ball(Vec3 center, float radius) { return Ball(center, Vec3(radius)); }
    MeshBuilder& Ball(Vec3 center, Vec3 radii);

    // Two balls and the hull between them: an ear, a spike, a limb.
    MeshBuilder& Cone(Vec3 base, float baseRadius, Vec3 tip, float tipRadius);
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius) { return Cone(from, radius, to, radius); }

    MeshBuilder& Box(Vec3 center, Vec3 size, float cornerRadius);

    // These two stand on the y axis. A disc is a cylinder with rounded edges.
    MeshBuilder& Disc(Vec3 center, float radius, float height, float edgeRadius);
    MeshBuilder& Ring(Vec3 center, float radius, float thickness);

    // A round-ended hose through the points.
    MeshBuilder& Tube(std::span<const Vec3> path, float radius);

    // A cushion in the xy plane with that edge, all of which can be seen from `center`: a star, a heart, a fin.
    MeshBuilder& Pillow(Vec3 center, std::span<const Vec2> edge, float thickness);

    struct SurfacePoint
    {
        Vec3 Position;
        Vec3 Normal;
    };

    // Any other surface, as a grid of (columns + 1) by (rows + 1) points. Its outside is where its normals point.
    MeshBuilder& Sheet(int columns, int rows, const std::function<SurfacePoint(int column, int row)>& pointAt);

    // Segments for a whole circle of that radius.
    int SegmentsFor(float radius) const;

    Geometry Finish() { return std::move(m_geometry); }

private:
    struct ProfilePoint
    {
        Vec2 Position; // radius and height
        Vec2 Normal;
    };

    void AddArc(std::vector<ProfilePoint>& profile, Vec2 center, float radius, float from, float to) const;
    MeshBuilder& Revolve(const Transform& frame, std::span<const ProfilePoint> profile);
    void AddOutline(std::size_t firstVertex, std::size_t firstIndex);

    Geometry m_geometry;
    Transform m_frame;
    Color m_paint = WHITE;
    float m_outline = USUAL_OUTLINE;
    float m_shading = 1;
    int m_bone = 0;
    float m_detail;
    float m_detailFactor = 1;
};
} // namespace Engine
