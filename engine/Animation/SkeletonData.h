// A flat puppet as it is written in JSON: bones that carry pieces of one picture sheet, skins that exchange the sheet,
// and animations that move the bones away from their setup pose. Distances are the sheet's pixels, y up.
#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Math.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
struct BoneData
{
    std::string Name = {};
    std::string Parent = {}; // an earlier bone, or none
    Vec4 Region{0};          // left, top, width and height on the sheet; an empty one draws nothing
    Vec2 Pivot{0.5f};        // the point of the region that lies on the bone, from its bottom left
    Vec2 Position{0};
    float Turn = 0; // degrees, anticlockwise
    Vec2 Scale{1};
    Color Tint = WHITE;
};
BOOST_DESCRIBE_STRUCT(BoneData, (), (Name, Parent, Region, Pivot, Position, Turn, Scale, Tint))

struct SkinData
{
    std::string Name = {};
    std::string Sheet = {};
};
BOOST_DESCRIBE_STRUCT(SkinData, (), (Name, Sheet))

// The keys of a channel are spread evenly over the timeline. Moves and turns add to the pose; the others multiply it.
struct BoneTimeline
{
    std::string Bone = {};
    std::vector<float> X = {}, Y = {}, Turn = {}, Scale = {}, ScaleY = {}, Alpha = {};
    float Period = 0;    // when not 0, it repeats at this pace, and runs already while its animation is queued
    float Phase = 0;     // the part of that period that is over at the start
    bool Linear = false; // rather than easing from key to key
};
BOOST_DESCRIBE_STRUCT(BoneTimeline, (), (Bone, X, Y, Turn, Scale, ScaleY, Alpha, Period, Phase, Linear))

struct SkeletonClip
{
    std::string Name = {};
    float Duration = 1;
    std::vector<BoneTimeline> Timelines = {};
};
BOOST_DESCRIBE_STRUCT(SkeletonClip, (), (Name, Duration, Timelines))

struct SkeletonData
{
    std::vector<SkinData> Skins = {}; // the first is worn until another is chosen
    std::vector<BoneData> Bones = {}; // from back to front
    std::vector<SkeletonClip> Animations = {};
    float PixelsPerUnit = 100;
};
BOOST_DESCRIBE_STRUCT(SkeletonData, (), (Skins, Bones, Animations, PixelsPerUnit))

// Null, with an error in the log, when the resource is missing, malformed or names a bone that it does not have.
std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view path);
} // namespace Engine
