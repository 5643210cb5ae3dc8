// Shows a flat puppet in its object's xy plane and plays its animations:
//
//     auto& banner = object.Add<SkeletonAnimation>(LoadSkeletonData("Road/FinishBanner"));
//     banner.SetAnimation(0, "unfurl", Playback::Once);
//     banner.AddAnimation(0, "wave", Playback::Loop);
#pragma once

#include "engine/Animation/Skeleton.h"
#include "engine/Scene/Component.h"

namespace Engine
{
class SkeletonAnimation final : public Component, public Skeleton
{
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data = {});

    Color Tint = WHITE;

protected:
    void Update() override;
};
} // namespace Engine
