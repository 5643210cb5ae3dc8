/*
 * Builds a state's keyframe tracks and samples them. A call that gives keys asks the animator for
 * the channel of that object and property and stores the keys beside the channel's index, so the
 * state itself keeps no pointer to what it moves. The calls return the state so that they can be
 * chained. Loop and Linear only set flags, which Sample reads each time it is asked for a value.
 */
#include "engine/Animation/Animator.h"

namespace Engine
{
AnimatorState::AnimatorState(Animator& animator, std::string name, float duration)
    : m_animator(&animator), m_name(std::move(name)), m_duration(duration)
{
}

AnimatorState& AnimatorState::AddTrack(std::size_t channel, Keys keys)
{
    // Sample subtracts one from the unsigned key count, so an empty list would wrap round to a
    // huge index.
    ENGINE_ASSERT(!keys.empty());
    m_tracks.push_back({channel, std::move(keys)});
    return *this;
}

AnimatorState& AnimatorState::X(GameObject& object, Keys keys)
{
    return AddTrack(m_animator->ChannelOf(object, Animator::Property::X), std::move(keys));
}

AnimatorState& AnimatorState::Y(GameObject& object, Keys keys)
{
    return AddTrack(m_animator->ChannelOf(object, Animator::Property::Y), std::move(keys));
}

AnimatorState& AnimatorState::Z(GameObject& object, Keys keys)
{
    return AddTrack(m_animator->ChannelOf(object, Animator::Property::Z), std::move(keys));
}

AnimatorState& AnimatorState::Pitch(GameObject& object, Keys keys)
{
    return AddTrack(m_animator->ChannelOf(object, Animator::Property::Pitch), std::move(keys));
}

AnimatorState& AnimatorState::Yaw(GameObject& object, Keys keys)
{
    return AddTrack(m_animator->ChannelOf(object, Animator::Property::Yaw), std::move(keys));
}

AnimatorState& AnimatorState::Roll(GameObject& object, Keys keys)
{
    return AddTrack(m_animator->ChannelOf(object, Animator::Property::Roll), std::move(keys));
}

AnimatorState& AnimatorState::ScaleX(GameObject& object, Keys keys)
{
    return AddTrack(m_animator->ChannelOf(object, Animator::Property::ScaleX), std::move(keys));
}

AnimatorState& AnimatorState::ScaleY(GameObject& object, Keys keys)
{
    return AddTrack(m_animator->ChannelOf(object, Animator::Property::ScaleY), std::move(keys));
}

AnimatorState& AnimatorState::ScaleZ(GameObject& object, Keys keys)
{
    return AddTrack(m_animator->ChannelOf(object, Animator::Property::ScaleZ), std::move(keys));
}

AnimatorState& AnimatorState::Scale(GameObject& object, const Keys& keys)
{
    return ScaleX(object, keys).ScaleY(object, keys).ScaleZ(object, keys);
}

AnimatorState& AnimatorState::Squash(GameObject& object, const Keys& keys)
{
    // Width and depth each become one over the root of the height, so the product of the three
    // stays 1: a height of 0.25 gives widths of 2, and 2 * 2 * 0.25 = 1. A height of 0 or less has
    // no such width and gets 1.
    Keys widths;
    for (const float height : keys)
        widths.push_back(height > 0 ? 1 / std::sqrt(height) : 1);
    return ScaleX(object, widths).ScaleY(object, keys).ScaleZ(object, widths);
}

AnimatorState& AnimatorState::Value(float& target, Keys keys)
{
    return AddTrack(m_animator->ChannelOf(target, Animator::Property::Number), std::move(keys));
}

AnimatorState& AnimatorState::Loop()
{
    m_loops = true;
    return *this;
}

AnimatorState& AnimatorState::Linear()
{
    m_isLinear = true;
    return *this;
}

AnimatorState& AnimatorState::BlendIn(float seconds)
{
    m_blendTime = seconds;
    return *this;
}

AnimatorState& AnimatorState::Then(std::string next)
{
    // Kept as a name and not looked up here, so the next state may be added after this one.
    m_next = std::move(next);
    return *this;
}

AnimatorState& AnimatorState::OnTrigger(std::string trigger)
{
    m_trigger = std::move(trigger);
    return *this;
}

AnimatorState& AnimatorState::OnBool(std::string parameter, bool value)
{
    m_bool = std::move(parameter);
    m_boolValue = value;
    return *this;
}

// A cubic through the keys that never overshoots one, so two equal keys hold a pose.
float AnimatorState::Sample(const Keys& keys, float progress) const
{
    const std::size_t last = keys.size() - 1;
    if (last == 0)
        return keys.front();

    const float place = progress * static_cast<float>(last);
    // With four keys, progress 0.5 gives place 1.5: index 1 and t 0.5. At progress 1 the place
    // equals the last key, and the limit keeps index + 1 inside the list with t = 1.
    const std::size_t index = std::min(static_cast<std::size_t>(place), last - 1);
    const float t = place - static_cast<float>(index);
    const float rise = keys[index + 1] - keys[index];
    if (m_isLinear)
        return keys[index] + rise * t;

    // A clip that plays once sets off at speed and comes to rest; a loop's two ends are each other's neighbours.
    const float firstRise = keys[1] - keys[0];
    const float riseBefore = index > 0 ? keys[index] - keys[index - 1] : m_loops ? keys[last] - keys[last - 1] : rise;
    const float riseAfter = index + 1 < last ? keys[index + 2] - keys[index + 1] : m_loops ? firstRise : 0;
    // The harmonic mean of two neighbouring rises, or 0 when they differ in sign or one is flat.
    // Rises of 1 and 3 give 1.5. For the keys 0, 1.15, 1 the rises at the middle key have opposite
    // signs, so the curve is level there and peaks at exactly 1.15.
    const auto slope = [rise](float neighbour) {
        return rise * neighbour > 0 ? 2 * rise * neighbour / (rise + neighbour) : 0;
    };
    // The first part runs from key to key and is level at both ends. The second is 0 at t = 0 and
    // t = 1, so it changes only the slopes there and adjoining pieces meet without a kink.
    return keys[index] + rise * t * t * (3 - 2 * t) +
           t * (1 - t) * (slope(riseBefore) * (1 - t) - slope(riseAfter) * t);
}
} // namespace Engine
