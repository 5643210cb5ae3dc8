/*
 * Advances a skeleton by the frame's time and draws its bones as textured quads. Draw computes the
 * poses afresh, then places each bone's region of the sheet through the pose and the object's
 * world transform.
 */
#include "engine/Animation/SkeletonAnimation.h"

#include "engine/Core/Time.h"
#include "engine/Render/WorldPass.h"
#include "engine/Scene/GameObject.h"

namespace Engine
{
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
{
    Initialize(std::move(data));
    if (Skin() && (m_sheet = LoadSprite(Skin()->Sheet)))
        m_sheet->Preload();
}

void SkeletonAnimation::Update()
{
    Advance(Time::Delta());
}

void SkeletonAnimation::Draw(WorldPass& pass)
{
    if (!Skin())
        return;
    // SetSkin changes only the skin, so a new sheet is noticed here, by its path, at the next
    // draw.
    if (!m_sheet || m_sheet->Path != Skin()->Sheet)
        m_sheet = LoadSprite(Skin()->Sheet);
    if (!m_sheet)
        return;

    const Transform world = Object().World();
    const Surface surface{.Picture = m_sheet->Sheet.get(),
                          .SortingOrder = SortingOrder,
                          .Haze = Haze,
                          .Depth = pass.Eye().DepthOf(world.Position)};
    ComputePose(m_poses);
    for (std::size_t i = 0; i < m_poses.size(); ++i)
    {
        const BoneData& bone = Data()->Bones[i];
        const BonePose& pose = m_poses[i];
        const Vec2 size{bone.Region.z, bone.Region.w};
        if (size.x <= 0 || pose.Tint.a <= 0)
            continue;
        const auto corner = [&](Vec2 point) {
            // With the pivot at 0.5, a region of 100 by 40 pixels and 100 pixels per unit, the
            // bottom left corner lies at (-0.5, -0.2) from an unturned, unscaled bone.
            const Vec2 place = pose.Apply((point - bone.Pivot) * size) / Data()->PixelsPerUnit;
            // Corners count y upwards but the sheet counts it downwards, hence 1 - y.
            const Vec2 pixel = Vec2(bone.Region) + Vec2(point.x, 1 - point.y) * size;
            return Vertex{world.Apply(Vec3(place, 0)), pixel / m_sheet->Size, pose.Tint * Tint};
        };
        pass.Add(surface, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
}
} // namespace Engine
