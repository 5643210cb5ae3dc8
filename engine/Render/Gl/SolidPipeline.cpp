/*
 * Turns the solids of a WorldPass into instanced draw calls. Draw cuts the list into runs of
 * neighbours that can share a call, and DrawTogether writes their poses into one uniform array and
 * draws the run. Meshes are copied to the graphics card when first drawn, and each copy is dropped
 * once its mesh is gone. Poses are put into the camera's space on the processor, so the shader
 * needs no view matrix.
 */
#include "engine/Render/Gl/SolidPipeline.h"

#include "engine/Render/MeshRenderer.h"

#include <glm/geometric.hpp>

namespace Engine
{
namespace
{
// The order gives the locations in the vertex shader, so both must change together.
constexpr std::array<Gl::Attribute, 5> ATTRIBUTES{{{3, GL_FLOAT, offsetof(MeshVertex, Position)},
                                                   {3, GL_FLOAT, offsetof(MeshVertex, Normal)},
                                                   {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, Paint)},
                                                   {1, GL_FLOAT, offsetof(MeshVertex, Outline)},
                                                   {1, GL_FLOAT, offsetof(MeshVertex, Bone)}}};

// A pose is four vectors: its three axes as the camera sees them, with its position down their w,
// and its tint with the scale of its outline.
static_assert(MeshRenderer::MAX_BONES == 48);
// With 3 bones, bone 1 of instance 2 starts at vector 4 * (2 * 3 + 1) = 28. Dividing the normal by
// the squared scale before the scaled axes apply leaves it divided by the scale once, which keeps
// it upright on stretched shapes; the small constants guard against a scale of zero. The line
// begins to widen where w passes 0.5 / 0.06, about 8.3. The paint's alpha is the strength of shade
// and rim, not opacity, and it fades with the haze.
constexpr const char* VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aPaint;
layout(location = 3) in float aOutline;
layout(location = 4) in float aBone;
uniform vec4 uPoses[4 * 48];
uniform int uBoneCount;
out vec3 vNormal;
flat out vec4 vPaint;
void main()
{
    int pose = 4 * (gl_InstanceID * uBoneCount + int(aBone));
    vec4 x = uPoses[pose], y = uPoses[pose + 1], z = uPoses[pose + 2], look = uPoses[pose + 3];
    mat3 axes = mat3(x.xyz, y.xyz, z.xyz);
    vec3 squaredScale = vec3(dot(x.xyz, x.xyz), dot(y.xyz, y.xyz), dot(z.xyz, z.xyz));
    vec3 normal = axes * (aNormal / (squaredScale + 1e-8));
    vNormal = normal * inversesqrt(dot(normal, normal) + 1e-12);

    // Far things keep some of their line's width on the screen, as they would in a drawing.
    vec3 position = axes * aPosition + vec3(x.w, y.w, z.w);
    position += vNormal * aOutline * look.w * max(1.0, 0.5 + 0.06 * Project(position).w);
    gl_Position = Project(position);
    float haze = clamp(HazeAt(position.z), 0.0, 1.0);
    vPaint = vec4(mix(aPaint.rgb * look.rgb, uHazeTint, haze), aPaint.a * (1.0 - haze));
})";

// The light goes with the camera, so that a toy looks its best from every side.
constexpr const char* FRAGMENT = R"(
const vec3 KEY_LIGHT = vec3(-0.40, 0.66, -0.64);
const vec3 RIM_LIGHT = vec3(-0.42, 0.72, 0.55);
const vec3 SHADE = vec3(0.85, 0.77, 0.88);
in vec3 vNormal;
flat in vec4 vPaint;
out vec4 color;
void main()
{
    vec3 normal = normalize(vNormal);
    float shade = clamp((0.16 - dot(normal, KEY_LIGHT)) * 14.0, 0.0, 1.0) * vPaint.a;
    float rim = clamp((dot(normal, RIM_LIGHT) - 0.44) * 14.0, 0.0, 1.0) * vPaint.a;
    color = vec4(mix(vPaint.rgb * mix(vec3(1.0), SHADE, shade), vec3(1.0, 0.98, 0.94), rim * 0.3), 1.0);
})";

bool CanShareDraw(const WorldPass::SolidDraw& a, const WorldPass::SolidDraw& b)
{
    // These four are set once for the whole call. Tint and poses may differ, as each instance
    // finds its own in the array.
    return a.Shape == b.Shape && a.Detail == b.Detail && a.IsMirrored == b.IsMirrored && a.PoseCount == b.PoseCount;
}

void AppendPose(std::vector<Vec4>& data, const View& view, const Transform& pose, Color tint)
{
    const auto seen = [&view](Vec3 way) {
        return Vec3(glm::dot(way, view.Right), glm::dot(way, view.Up), glm::dot(way, view.Forward));
    };
    // Taking the camera's position off first keeps the numbers small for things near it, however
    // far out both are.
    const Vec3 position = seen(pose.Position - view.Position);
    for (int axis = 0; axis < 3; ++axis)
    {
        Vec3 way(0);
        way[axis] = pose.Scale[axis];
        data.emplace_back(seen(pose.Rotation * way), position[axis]);
    }

    // A line keeps its width on something large, and thins away with something that shrinks.
    const float outlineScale =
        std::min({std::abs(pose.Scale.x), std::abs(pose.Scale.y), std::abs(pose.Scale.z), 1.25f});
    data.emplace_back(tint.r, tint.g, tint.b, outlineScale);
}
} // namespace

SolidPipeline::Copy::Copy(const Mesh& mesh, MeshDetail detail)
    : Triangles(sizeof(MeshVertex), ATTRIBUTES), Original(mesh.Life())
{
    const Geometry& geometry = mesh.At(detail);
    // The geometry is read only here, so a later change to a mesh under the same id would not be
    // drawn.
    Triangles.Fill(std::as_bytes(std::span(geometry.Vertices)), geometry.Indices, GL_STATIC_DRAW);
    IndexCount = static_cast<GLsizei>(geometry.Indices.size());
}

SolidPipeline::SolidPipeline() : m_program(VERTEX, FRAGMENT) {}

void SolidPipeline::Draw(const WorldPass& world, FrameCost& cost)
{
    // Erasing an entry also deletes its OpenGL buffers, so this must run where the context is
    // current.
    std::erase_if(m_copies, [](const auto& entry) { return entry.second.Original.expired(); });
    m_program.Use(world.Eye());
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);

    for (auto solids = world.Solids(); !solids.empty();)
    {
        // The array holds 48 poses, so solids of 5 poses go at most 9 to a call. A solid needs
        // from 1 to 48 poses.
        const std::size_t most = std::min(solids.size(), MeshRenderer::MAX_BONES / solids.front().PoseCount);
        std::size_t count = 1;
        // Only neighbours are joined, so the order of the list decides how many calls there are.
        // The count starts at 1, so each round takes something off.
        while (count < most && CanShareDraw(solids.front(), solids[count]))
            ++count;
        DrawTogether(world, solids.first(count), cost);
        solids = solids.subspan(count);
    }
}

void SolidPipeline::DrawTogether(const WorldPass& world, std::span<const WorldPass::SolidDraw> solids, FrameCost& cost)
{
    m_poseData.clear();
    for (const auto& solid : solids)
        for (const Transform& pose : world.Poses().subspan(solid.FirstPose, solid.PoseCount))
            AppendPose(m_poseData, world.Eye(), pose, solid.Tint);

    const auto& first = solids.front();
    const Copy& copy =
        m_copies.try_emplace({first.Shape->Id(), first.Detail}, *first.Shape, first.Detail).first->second;
    copy.Triangles.Bind();
    // Mirroring turns the triangles' winding round, and culling would otherwise remove the sides
    // that face the camera.
    glFrontFace(first.IsMirrored ? GL_CW : GL_CCW);
    // The count is in vectors, four to a pose, not in floats.
    glUniform4fv(m_program.Uniform("uPoses"), static_cast<GLsizei>(m_poseData.size()), &m_poseData.front().x);
    glUniform1i(m_program.Uniform("uBoneCount"), static_cast<GLint>(first.PoseCount));

    const auto copies = static_cast<GLsizei>(solids.size());
    glDrawElementsInstanced(GL_TRIANGLES, copy.IndexCount, GL_UNSIGNED_INT, nullptr, copies);
    ++cost.DrawCalls;
    cost.Triangles += copy.IndexCount / 3 * copies;
}
} // namespace Engine
