// A state machine of keyframed clips, driven by triggers and booleans. The first state plays until another is asked
// for:
//
//     auto& anim = pad.Add<Animator>();
//     anim.AddState("NoteRaiseUp", 0.3f).Scale(view, {0, 1.15f, 1});
//     anim.AddState("dip", 0.25f).OnTrigger("jump").Y(view, {0, -0.2f, 0.05f, 0}).Then("rest");
//
// Keys are spread evenly over the clip and passed through smoothly. Moves and turns add to the pose that the object
// had when the key was first given, scales multiply it, and whatever a state leaves out returns to that pose.
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Engine
{
class Animator;

class AnimatorState
{
public:
    using Keys = std::vector<float>;

    AnimatorState& X(GameObject& object, Keys keys);
    AnimatorState& Y(GameObject& object, Keys keys);
    AnimatorState& Z(GameObject& object, Keys keys);

    // Degrees about x, y and z.
    AnimatorState& Pitch(GameObject& object, Keys keys);
    AnimatorState& Yaw(GameObject& object, Keys keys);
    AnimatorState& Roll(GameObject& object, Keys keys);

    AnimatorState& Scale(GameObject& object, const Keys& keys);
    AnimatorState& ScaleX(GameObject& object, Keys keys);
    AnimatorState& ScaleY(GameObject& object, Keys keys);
    AnimatorState& ScaleZ(GameObject& object, Keys keys);

    // Scales the height and keeps the volume.
    AnimatorState& Squash(GameObject& object, const Keys& keys);

    // Sets any number, such as an alpha, that lives as long as the animator does.
    AnimatorState& Value(float& target, Keys keys);

    AnimatorState& Loop();
    AnimatorState& Linear(); // straight from key to key: for a steady spin
    AnimatorState& BlendIn(float seconds);
    AnimatorState& Then(std::string next); // otherwise it holds its last pose

    // From whatever state: when the trigger fires, or when the boolean turns to that value.
    AnimatorState& OnTrigger(std::string trigger);
    AnimatorState& OnBool(std::string parameter, bool value = true);

private:
    friend class Animator;

    struct Track
    {
        std::size_t Channel;
        Keys Values;
    };

    AnimatorState(Animator& animator, std::string name, float duration);
    AnimatorState& AddTrack(std::size_t channel, Keys keys);
    float Sample(const Keys& keys, float progress) const;

    Animator* m_animator;
    std::string m_name;
    float m_duration;
    float m_blendTime = 0;
    bool m_loops = false;
    bool m_isLinear = false;
    std::string m_next;
    std::string m_trigger;
    std::string m_bool;
    bool m_boolValue = true;
    std::vector<Track> m_tracks;
};

class Animator final : public Component
{
public:
    float Speed = 1;
    bool UsesRealTime = false; // goes on while the game is paused

    AnimatorState& AddState(std::string name, float duration = 0);

    // These take effect at the animator's next step.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);

    // Without blending. A name that no state has changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);

    // One step by hand; by 0 it applies the pose at once.
    void Advance(float seconds);

    std::string_view CurrentState() const;

private:
    friend class AnimatorState;

    enum class Property
    {
        X,
        Y,
        Z,
        Pitch,
        Yaw,
        Roll,
        ScaleX,
        ScaleY,
        ScaleZ,
        Number
    };

    struct Channel
    {
        Property Kind;
        float* Target; // null for a turn
        std::size_t Joint;
        float Base;    // what the target was at first
        float Neutral; // the value of a state that leaves it out
        float Current;
        float From; // as the blend began
    };

    // An object that is turned.
    struct Joint
    {
        GameObject* Object;
        Quat Base;
        Vec3 Degrees;
    };

    struct Flag
    {
        bool Value = false;
        bool Seen = false;
    };

    void Update() override;
    void OnDisable() override;

    std::size_t ChannelOf(GameObject& object, Property property);
    std::size_t ChannelOf(float& target, Property property);
    const AnimatorState* Find(std::string_view name) const;
    void FollowParameters();
    void Enter(const AnimatorState& state, float blendTime);
    void ApplyPose();

    std::deque<AnimatorState> m_states;
    std::vector<Channel> m_channels;
    std::vector<Joint> m_joints;
    std::vector<std::string> m_triggers;
    std::map<std::string, Flag, std::less<>> m_bools;
    const AnimatorState* m_current = nullptr;
    float m_time = 0;
    float m_blendTime = 0;
    float m_blendElapsed = 0;
    bool m_isAtRest = false; // the last pose has been applied
};
} // namespace Engine
