// Shows a flat puppet in its object's xy plane and plays its animations:
//
//     auto& banner = object.Add<SkeletonAnimation>(LoadSkeletonData("Road/FinishBanner"));
//     banner.SetAnimation(0, "unfurl", Playback::Once);
//     banner.AddAnimation(0, "wave", Playback::Loop);
#pragma once

#include "engine/Animation/Skeleton.h"
#include "engine/Render/Drawable.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Triangles.h"

namespace Engine
{
class SkeletonAnimation final : public Drawable, public Skeleton
{
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data = {});

    Color Tint = WHITE;
    Hazing Haze = Hazing::Fade;
    int SortingOrder = 0;

    void Draw(WorldPass& pass) override;

protected:
    void Update() override;

private:
    SpriteRef m_sheet;
    std::vector<BonePose> m_poses;
};
} // namespace Engine
