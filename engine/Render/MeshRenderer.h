// Shows a mesh at its object. The mesh outlives it: usually it is a constant.
#pragma once

#include "engine/Core/Color.h"
#include "engine/Render/Drawable.h"
#include "engine/Render/Mesh.h"

namespace Engine
{
class MeshRenderer final : public Drawable
{
public:
    static constexpr std::size_t MAX_BONES = 48;

    explicit MeshRenderer(const Mesh& mesh) : Shape(&mesh) {}

    const Mesh* Shape;
    Color Tint = WHITE; // multiplies its paint; a solid is never translucent

    // For a jointed mesh: the objects that carry its bones, each solid being given in its own bone's space.
    // What a hidden bone carries is not seen.
    std::vector<Handle<GameObject>> Bones;

    void Draw(WorldPass& pass) override;
};
} // namespace Engine
