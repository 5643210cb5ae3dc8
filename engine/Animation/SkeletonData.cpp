/*
 * Reads a skeleton record and checks its bone names before sharing it as constant data, so that a
 * failure of either step gives a logged error and null.
 */
#include "engine/Animation/SkeletonData.h"

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"

#include <set>

namespace Engine
{
namespace
{
Result<> CheckBoneNames(const SkeletonData& data)
{
    // The views refer to names inside data, which outlives the set.
    std::set<std::string_view> known;
    for (const BoneData& bone : data.Bones)
    {
        if (!bone.Parent.empty() && !known.contains(bone.Parent))
            return Failure{"no bone " + bone.Parent + " comes before " + bone.Name};
        // Added only after its own parent was checked, so no bone can be its own parent or part of
        // a cycle. Skeleton::ComputePose relies on this order to find a parent's pose.
        known.insert(bone.Name);
    }
    for (const SkeletonClip& clip : data.Animations)
        for (const BoneTimeline& timeline : clip.Timelines)
            if (!known.contains(timeline.Bone))
                return Failure{clip.Name + " moves the unknown bone " + timeline.Bone};
    return {};
}
} // namespace

std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view path)
{
    Result<SkeletonData> data = LoadRecord<SkeletonData>(path);
    if (!data)
    {
        Log::Error(data.Error());
        return nullptr;
    }
    if (const Result<> checked = CheckBoneNames(*data); !checked)
    {
        Log::Error(std::string(path) + ": " + checked.Error());
        return nullptr;
    }
    return std::make_shared<const SkeletonData>(std::move(*data));
}
} // namespace Engine
