/*
 * Hands a mesh to the world pass with one pose for the whole of it, or one for each bone.
 */
#include "engine/Render/MeshRenderer.h"

#include "engine/Render/WorldPass.h"
#include "engine/Scene/GameObject.h"

namespace Engine
{
void MeshRenderer::Draw(WorldPass& pass)
{
    if (Bones.empty())
    {
        const Transform pose = Object().World();
        pass.Add(*Shape, {&pose, 1}, Tint);
        return;
    }

    ENGINE_ASSERT(Bones.size() <= MAX_BONES);
    std::vector<Transform> poses;
    poses.reserve(Bones.size());
    for (const Handle<GameObject>& bone : Bones)
    {
        poses.push_back(bone->World());
        // Shrinks the bone's solids to a point. Its pose must stay in the list, because vertices
        // refer to bones by their place in it.
        if (!bone->IsActive())
            poses.back().Scale = Vec3(0);
    }
    pass.Add(*Shape, poses, Tint);
}
} // namespace Engine
