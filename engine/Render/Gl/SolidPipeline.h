// Draws meshes in two tones with a rim light. A mesh's outline, its bones and its copies all go in one draw call.
#pragma once

#include "engine/Render/Gl/Objects.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/WorldPass.h"

#include <map>

namespace Engine
{
class SolidPipeline
{
public:
    SolidPipeline();

    void Draw(const WorldPass& world, FrameCost& cost);

private:
    struct Copy
    {
        Copy(const Mesh& mesh, MeshDetail detail);

        Gl::TriangleBuffer Triangles;
        GLsizei IndexCount;
        std::weak_ptr<const void> Original;
    };

    void DrawTogether(const WorldPass& world, std::span<const WorldPass::SolidDraw> solids, FrameCost& cost);

    Gl::Program m_program;
    std::map<std::pair<std::uint32_t, MeshDetail>, Copy> m_copies; // by the id of the mesh
    std::vector<Vec4> m_poseData;
};
} // namespace Engine
