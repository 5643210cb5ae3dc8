/*
 * Plays clips on numbered tracks and turns them into one pose for each bone. SetAnimation and
 * AddAnimation fill a track's queue, Advance moves the clocks and drops a finished clip when
 * another waits, and ComputePose lays the timelines over the setup pose. A track in the map always
 * has at least one queued entry, which is why front() is read without a check. The skin and the
 * clips are plain pointers into the data that m_data keeps alive.
 */
#include "engine/Animation/Skeleton.h"

#include "engine/Core/Log.h"
#include "engine/Tween/Ease.h"

namespace Engine
{
namespace
{
// A bone relative to its parent. It starts as the setup pose, and the timelines then change it in
// place.
struct LocalPose
{
    Vec2 Position;
    float Turn;
    Vec2 Scale;
    Color Tint;
};

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name)
{
    const auto found = std::ranges::find(items, name, &T::Name);
    return found == items.end() ? nullptr : &*found;
}

float Fraction(double value)
{
    // The whole part is removed in double, before narrowing, so a clock that has run for long
    // keeps its precision. Floor also brings negative values into range: -0.25 gives 0.75.
    return static_cast<float>(value - std::floor(value));
}

void ApplyTimeline(const BoneTimeline& timeline, float progress, LocalPose& pose)
{
    const auto sample = [&](const std::vector<float>& keys, float neutral) {
        // No keys leave the pose as it is, through a neutral 0 for sums and 1 for products; a
        // single key holds its value throughout.
        if (keys.size() < 2)
            return keys.empty() ? neutral : keys.front();
        const float place = progress * static_cast<float>(keys.size() - 1);
        // Three keys at progress 0.75 give place 1.5, halfway through the second piece. Progress 1
        // stays in the last piece, at its end.
        const std::size_t index = std::min(static_cast<std::size_t>(place), keys.size() - 2);
        const Ease ease = timeline.Linear ? Ease::Linear : Ease::InOutSine;
        return Lerp(keys[index], keys[index + 1], Evaluate(ease, place - static_cast<float>(index)));
    };
    pose.Position += Vec2(sample(timeline.X, 0), sample(timeline.Y, 0));
    pose.Turn += sample(timeline.Turn, 0);
    // ScaleY acts on top of Scale: 2 and 0.5 make the bone twice as wide and leave its height.
    pose.Scale *= sample(timeline.Scale, 1) * Vec2(1, sample(timeline.ScaleY, 1));
    pose.Tint.a *= sample(timeline.Alpha, 1);
}

BonePose Attach(const BonePose& parent, const LocalPose& local)
{
    // The parent's axes are turned first and scaled afterwards, so children inherit both. At 90
    // degrees the new x axis is the parent's y axis, and the new y axis is the parent's x axis
    // reversed.
    const float cosine = std::cos(Radians(local.Turn));
    const float sine = std::sin(Radians(local.Turn));
    return {parent.Apply(local.Position), (parent.AxisX * cosine + parent.AxisY * sine) * local.Scale.x,
            (parent.AxisY * cosine - parent.AxisX * sine) * local.Scale.y, parent.Tint * local.Tint};
}
} // namespace

void Skeleton::Initialize(std::shared_ptr<const SkeletonData> data)
{
    m_data = std::move(data);
    // The old skin and the queued clips point into the previous data, so they have to be replaced
    // together with it.
    m_skin = m_data && !m_data->Skins.empty() ? &m_data->Skins.front() : nullptr;
    m_tracks.clear();
}

void Skeleton::SetSkin(std::string_view name)
{
    if (const SkinData* skin = m_data ? FindNamed(m_data->Skins, name) : nullptr)
        m_skin = skin;
    else
        Log::Warning("The skeleton has no skin " + std::string(name));
}

const SkeletonClip* Skeleton::FindClip(std::string_view name) const
{
    const SkeletonClip* clip = m_data ? FindNamed(m_data->Animations, name) : nullptr;
    if (!clip)
        Log::Warning("The skeleton has no animation " + std::string(name));
    return clip;
}

void Skeleton::SetAnimation(int track, std::string_view name, Playback playback)
{
    if (const SkeletonClip* clip = FindClip(name))
        m_tracks[track] = {.Queue = {{clip, playback}}};
}

void Skeleton::AddAnimation(int track, std::string_view name, Playback playback)
{
    const SkeletonClip* clip = FindClip(name);
    if (!clip)
        return;
    Track& target = m_tracks[track];
    if (target.Queue.size() == 1)
    {
        // The one that is playing finishes the round that it is in; time that it has spent standing is not owed.
        const Entry& playing = target.Queue.front();
        const double duration = playing.Clip->Duration;
        // A loop of 2 seconds that has run for 7 is set to 1, so the next clip starts after one
        // more second. A clip that plays once is set to its end at most, and gives way at the next
        // Advance.
        target.Elapsed =
            playing.Mode == Playback::Loop ? std::fmod(target.Elapsed, duration) : std::min(target.Elapsed, duration);
    }
    target.Queue.push_back({clip, playback});
}

std::string_view Skeleton::CurrentAnimation(int track) const
{
    const auto found = m_tracks.find(track);
    return found == m_tracks.end() ? std::string_view() : found->second.Queue.front().Clip->Name;
}

void Skeleton::Advance(float seconds)
{
    m_clock += seconds;
    for (auto& [number, track] : m_tracks)
    {
        track.Elapsed += seconds;
        // One long step may pass several short clips, and the time left over goes to the next:
        // 1.25 seconds into a clip of 1 second starts its successor at 0.25. The last entry is
        // never dropped.
        while (track.Queue.size() > 1 && track.Elapsed >= track.Queue.front().Clip->Duration)
        {
            track.Elapsed -= track.Queue.front().Clip->Duration;
            track.Queue.pop_front();
        }
    }
}

void Skeleton::ComputePose(std::vector<BonePose>& poses) const
{
    poses.clear();
    if (!m_data)
        return;
    // Poses are added in the order of the bones, so poses[i] belongs to Bones[i]. A parent has to
    // come before its children, or its pose would not be there yet.
    for (const BoneData& bone : m_data->Bones)
    {
        LocalPose local{bone.Position, bone.Turn, bone.Scale, bone.Tint};
        for (const auto& [number, track] : m_tracks)
        {
            const auto [clip, mode] = track.Queue.front();
            const double rounds = track.Elapsed / clip->Duration;
            const float progress =
                mode == Playback::Loop ? Fraction(rounds) : static_cast<float>(std::min(1.0, rounds));
            for (const Entry& entry : track.Queue)
                for (const BoneTimeline& timeline : entry.Clip->Timelines)
                {
                    if (timeline.Bone != bone.Name)
                        continue;
                    // A timeline with a period follows m_clock, which no change of clip resets, so
                    // its motion does not jump when its clip reaches the front. Period 2, phase
                    // 0.25 and clock 3 give 1.75, thus progress 0.75.
                    if (timeline.Period > 0)
                        ApplyTimeline(timeline, Fraction(m_clock / timeline.Period + timeline.Phase), local);
                    else if (&entry == &track.Queue.front())
                        ApplyTimeline(timeline, progress, local);
                }
        }
        const BoneData* parent = bone.Parent.empty() ? nullptr : FindNamed(m_data->Bones, bone.Parent);
        poses.push_back(
            Attach(parent ? poses[static_cast<std::size_t>(parent - m_data->Bones.data())] : BonePose{}, local));
    }
}
} // namespace Engine
