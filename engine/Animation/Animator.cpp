/*
 * Plays keyed states on object transforms and plain numbers, and blends from one state to the
 * next. Tracks refer by index to channels shared by all states, which ChannelOf finds or creates.
 * Each Update goes through Advance, which enters the state asked for by a bool or trigger, moves
 * the time on and has ApplyPose sample the state and write the targets. Positions, scales and
 * rotations are relative to the values found when their channel or joint was made, so a pose never
 * builds on the one before.
 */
#include "engine/Animation/Animator.h"

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"

#include <utility>

namespace Engine
{
namespace
{
// Relies on the enumerators of a group standing together in axis order, so that ScaleX, ScaleY and
// ScaleZ give 0, 1 and 2.
template <class Enum>
int AxisOf(Enum property, Enum first)
{
    return static_cast<int>(property) - static_cast<int>(first);
}
} // namespace

// The first state added is the one the animator starts in.
AnimatorState& Animator::AddState(std::string name, float duration)
{
    m_states.push_back({*this, std::move(name), duration});
    return m_states.back();
}

// The order of the enum matters: up to Z is position, from ScaleX on is scale, and what lies
// between is treated as rotation.
std::size_t Animator::ChannelOf(GameObject& object, Property property)
{
    if (property <= Property::Z)
        return ChannelOf(object.Local.Position[AxisOf(property, Property::X)], property);
    if (property >= Property::ScaleX)
        return ChannelOf(object.Local.Scale[AxisOf(property, Property::ScaleX)], property);

    // If the object is not found, the index equals the size, which is just where push_back puts
    // the new joint.
    const std::size_t joint = std::ranges::find(m_joints, &object, &Joint::Object) - m_joints.begin();
    if (joint == m_joints.size())
        m_joints.push_back({&object, object.Local.Rotation, Vec3(0)});

    for (std::size_t i = 0; i < m_channels.size(); ++i)
        if (m_channels[i].Kind == property && m_channels[i].Joint == joint)
            return i;
    // A null target marks a rotation channel, whose angle goes to the joint instead of straight to
    // a float.
    m_channels.push_back({property, nullptr, joint, 0, 0, 0, 0});
    return m_channels.size() - 1;
}

std::size_t Animator::ChannelOf(float& target, Property property)
{
    const std::size_t channel = std::ranges::find(m_channels, &target, &Channel::Target) - m_channels.begin();
    if (channel == m_channels.size())
    {
        // The neutral value applies when a state has no track for the channel: a number keeps its
        // starting value, a scale factor is 1 and an offset is 0.
        const float neutral = property == Property::Number ? target : property >= Property::ScaleX ? 1 : 0;
        m_channels.push_back({property, &target, 0, target, neutral, neutral, neutral});
    }
    return channel;
}

void Animator::SetTrigger(std::string_view name)
{
    // Removing the name first moves it to the end of the list, which makes it the last set.
    ResetTrigger(name);
    m_triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name)
{
    std::erase(m_triggers, name);
}

void Animator::SetBool(std::string_view name, bool value)
{
    // Only stored here. FollowParameters compares it with the value it saw last, so a bool
    // switched on and off again between two steps changes nothing.
    m_bools[std::string(name)].Value = value;
}

void Animator::Play(std::string_view name, float normalizedTime)
{
    if (const AnimatorState* state = Find(name))
    {
        Enter(*state, 0);
        // Set after Enter, which zeroes the time: 0.5 in a state of 2 seconds starts at 1 second.
        // An unknown name is ignored.
        m_time = normalizedTime * state->m_duration;
    }
}

std::string_view Animator::CurrentState() const
{
    if (m_states.empty())
        return {};
    return (m_current ? *m_current : m_states.front()).m_name;
}

const AnimatorState* Animator::Find(std::string_view name) const
{
    const auto state = std::ranges::find(m_states, name, &AnimatorState::m_name);
    return state == m_states.end() ? nullptr : &*state;
}

void Animator::Update()
{
    Advance((UsesRealTime ? Time::RealDelta() : Time::Delta()) * Speed);
}

// A pooled object comes back in its first state.
void Animator::OnDisable()
{
    // With no current state, the next Advance enters the first one. Clearing Seen makes a bool
    // that is still true count as a change, so its state is entered again.
    m_current = nullptr;
    m_triggers.clear();
    for (auto& [name, flag] : m_bools)
        flag.Seen = false;
}

void Animator::Advance(float seconds)
{
    if (m_states.empty())
        return;
    if (!m_current)
        Enter(m_states.front(), 0);
    FollowParameters();
    // A state that has ended and finished blending writes nothing more until Enter clears the
    // flag.
    if (m_isAtRest)
        return;

    m_time += seconds;
    m_blendElapsed += seconds;
    // The time past the end is carried over: at 0.48 of 0.5 seconds, a step of 0.05 starts the
    // next state at 0.03.
    const float overrun = m_time - m_current->m_duration;
    if (overrun >= 0 && m_current->m_loops && m_current->m_duration > 0)
        m_time = std::fmod(m_time, m_current->m_duration);
    else if (const AnimatorState* next = overrun >= 0 && !m_current->m_next.empty() ? Find(m_current->m_next) : nullptr)
    {
        // Puts the channels at the end of the old state, because Enter takes their current values
        // as the start of the blend.
        ApplyPose();
        Enter(*next, next->m_blendTime);
        m_time = m_blendElapsed = overrun;
    }
    else
        m_isAtRest = overrun >= 0 && m_blendElapsed >= m_blendTime;
    ApplyPose();
}

// Of several that ask in one step, the trigger that was set last wins.
void Animator::FollowParameters()
{
    const AnimatorState* wanted = nullptr;
    for (auto& [name, flag] : m_bools)
        if (flag.Value != std::exchange(flag.Seen, flag.Value))
            for (const AnimatorState& state : m_states)
                if (state.m_bool == name && state.m_boolValue == flag.Value)
                    wanted = &state;
    // Read after the bools, so a trigger beats a bool that changed in the same step.
    for (const std::string& trigger : m_triggers)
        for (const AnimatorState& state : m_states)
            if (state.m_trigger == trigger)
                wanted = &state;

    // Triggers that matched no state are dropped too, so they can't fire later.
    m_triggers.clear();
    if (wanted)
        Enter(*wanted, wanted->m_blendTime);
}

void Animator::Enter(const AnimatorState& state, float blendTime)
{
    m_current = &state;
    m_time = m_blendElapsed = 0;
    m_blendTime = blendTime;
    m_isAtRest = false;
    // Current is the pose last applied, even halfway through a blend, so an interrupted blend goes
    // on without a jump. Joint angles are brought within half a turn of zero: 350 becomes -10 and
    // 720 becomes 0.
    for (Channel& channel : m_channels)
        // An object that has turned a somersault does not turn it back.
        channel.From = channel.Target ? channel.Current : std::remainder(channel.Current, 360.0f);
}

void Animator::ApplyPose()
{
    // Channels without a track in this state go back to neutral instead of keeping what the last
    // state left.
    for (Channel& channel : m_channels)
        channel.Current = channel.Neutral;
    // A state of no length shows its final pose at once.
    const float progress = m_current->m_duration > 0 ? Clamp01(m_time / m_current->m_duration) : 1;
    for (const auto& [channel, keys] : m_current->m_tracks)
        m_channels[channel].Current = m_current->Sample(keys, progress);

    // A blend time of zero gives 1, which also avoids the division.
    const float blend = m_blendElapsed < m_blendTime ? m_blendElapsed / m_blendTime : 1;
    for (Channel& channel : m_channels)
    {
        // Eases out: halfway through the blend time the pose is already 0.75 of the way.
        if (blend < 1)
            channel.Current = Lerp(channel.From, channel.Current, blend * (2 - blend));

        if (!channel.Target)
            m_joints[channel.Joint].Degrees[AxisOf(channel.Kind, Property::Pitch)] = channel.Current;
        else if (channel.Kind == Property::Number)
            *channel.Target = channel.Current;
        else
            *channel.Target =
                channel.Kind <= Property::Z ? channel.Base + channel.Current : channel.Base * channel.Current;
    }
    // Done after the loop, when all three angles of a joint are known.
    for (const Joint& joint : m_joints)
        joint.Object->Local.Rotation = joint.Base * Euler(joint.Degrees);
}
} // namespace Engine
