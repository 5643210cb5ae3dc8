// One puppet of a SkeletonData: its skin, and the animations that are playing and queued on its tracks.
#pragma once

#include "engine/Animation/SkeletonData.h"

#include <deque>
#include <map>

namespace Engine
{
enum class Playback
{
    Once, // and then holds its last pose, unless another is queued
    Loop
};

// A bone in the skeleton's own space.
struct BonePose
{
    Vec2 Position{0};
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Color Tint = WHITE;

    Vec2 Apply(Vec2 point) const { return Position + AxisX * point.x + AxisY * point.y; }
};

class Skeleton
{
public:
    // Starts afresh: the first skin, the setup pose and no animation.
    void Initialize(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return m_data.get(); }

    // A name that the data does not have is a warning, and changes nothing.
    void SetSkin(std::string_view name);
    void SetAnimation(int track, std::string_view name, Playback playback);
    void AddAnimation(int track, std::string_view name, Playback playback); // when those before it have played once

    const SkinData* Skin() const { return m_skin; }
    std::string_view CurrentAnimation(int track) const;

    void Advance(float seconds);

    // One for each bone of the data. The tracks are laid over one another.
    void ComputePose(std::vector<BonePose>& poses) const;

private:
    struct Entry
    {
        const SkeletonClip* Clip;
        Playback Mode;
    };

    struct Track
    {
        std::deque<Entry> Queue;
        double Elapsed = 0; // in the first of the queue
    };

    const SkeletonClip* FindClip(std::string_view name) const;

    std::shared_ptr<const SkeletonData> m_data;
    const SkinData* m_skin = nullptr;
    std::map<int, Track> m_tracks;
    double m_clock = 0; // for the timelines that have a period of their own
};
} // namespace Engine
