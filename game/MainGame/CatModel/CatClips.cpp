/*
 * Builds the animator that moves a cat: AnimateCat puts a separate blink on the eyes, then has
 * AddIdles and AddGaits add states from the shared clip list. Each state starts as a temporary
 * Pose, whose chained calls key matching limbs together; its arrow then hands over the state
 * itself for looping, single bones and what follows, so the limb helpers have to come first. The
 * skins share one set of bones and so one set of clips, and only the tumble differs for a ball.
 */
#include "game/MainGame/CatModel/CatClips.h"

#include "engine/Animation/Animator.h"
#include "game/MainGame/Cat/CatAnimDataList.h"
#include "game/MainGame/CatModel/CatLook.h"

namespace Zendrik::Tunefurs
{
namespace
{
using Keys = AnimatorState::Keys;

// Multiplies the rest scale of 0.25 that JointsOf gives the mouth: 4 * 0.25 = 1, the size at which
// ModelFace made it.
constexpr float AGAPE = 4; // the mouth's scale when it is wide open

// Works on its own copy, so Splay and Ears can use one list for both sides: {22, 8} becomes {-22,
// -8}.
Keys Mirrored(Keys keys)
{
    for (float& key : keys)
        key = -key;
    return keys;
}

// A state, keyed limb by limb. Positive pitches tip the nose down and swing a leg back.
class Pose
{
public:
    // The state and the parameter that starts it share one name, and AddGaits relies on this when
    // it passes a parameter's name to Then.
    Pose(Animator& animator, const CatRig& rig, const CatAnimData& clip, float blendTime)
        : m_state(animator.AddState(clip.ParamName(), clip.Duration).BlendIn(blendTime)), m_rig(rig)
    {
        if (clip.ParamType == AnimParamType::Bool)
            m_state.OnBool(clip.ParamName());
        else
            m_state.OnTrigger(clip.ParamName());
    }

    AnimatorState* operator->() const { return &m_state; }

    Pose& Legs(const Keys& front, const Keys& hind)
    {
        m_state.Pitch(m_rig[FRONT_LEFT_LEG], front).Pitch(m_rig[FRONT_RIGHT_LEG], front);
        m_state.Pitch(m_rig[HIND_LEFT_LEG], hind).Pitch(m_rig[HIND_RIGHT_LEG], hind);
        return *this;
    }

    Pose& Splay(const Keys& outwards)
    {
        m_state.Roll(m_rig[FRONT_RIGHT_LEG], outwards).Roll(m_rig[FRONT_LEFT_LEG], Mirrored(outwards));
        m_state.Roll(m_rig[HIND_RIGHT_LEG], outwards).Roll(m_rig[HIND_LEFT_LEG], Mirrored(outwards));
        return *this;
    }

    Pose& Ears(const Keys& droop)
    {
        m_state.Roll(m_rig[LEFT_EAR], droop).Roll(m_rig[RIGHT_EAR], Mirrored(droop));
        return *this;
    }

    // Each piece follows the one before it by a quarter of a swing.
    Pose& Wag(float degrees)
    {
        // With 18 degrees the base peaks on the second key, the middle on the third and the tip on
        // the fourth. Each list ends where it starts, so a looping wag does not jump.
        m_state.Roll(m_rig[TAIL_BASE], {0, degrees, 0, -degrees, 0});
        m_state.Roll(m_rig[TAIL_MIDDLE], {-degrees, 0, degrees, 0, -degrees});
        m_state.Roll(m_rig[TAIL_TIP], {0, -degrees, 0, degrees, 0});
        return *this;
    }

    Pose& Face(const Keys& eyes, const Keys& mouth)
    {
        m_state.ScaleY(m_rig[BROW], eyes).Scale(m_rig[MOUTH], mouth);
        return *this;
    }

    // Up on its haunches, looking up at the player.
    Pose& Sit()
    {
        // The head and the legs hang from ROOT rather than BODY, so tilting the body leaves them
        // where they were, and the head and hind legs get keys of their own. A single key holds
        // its value for the whole clip.
        m_state.Pitch(m_rig[BODY], {-38})
            .Y(m_rig[BODY], {-0.03f})
            .Pitch(m_rig[HEAD], {-22})
            .Pitch(m_rig[TAIL_BASE], {5});
        for (const CatBone leg : {HIND_LEFT_LEG, HIND_RIGHT_LEG})
            m_state.Pitch(m_rig[leg], {-75})
                .Y(m_rig[leg], {-0.17f})
                .Z(m_rig[leg], {0.12f})
                .Yaw(m_rig[leg], {leg == HIND_LEFT_LEG ? -32.0f : 32.0f});
        return *this;
    }

private:
    AnimatorState& m_state;
    const CatRig& m_rig;
};

void AddIdles(Animator& animator, const CatRig& rig, const CatAnimDataList& clips)
{
    GameObject& root = rig[ROOT];
    GameObject& head = rig[HEAD];

    Pose(animator, rig, clips.NormalIdle, 0.25f)
        .Sit()
        .Wag(18)
        .Ears({0, 0, 9, 0, 0, 0, 0})
        ->Loop()
        .Squash(root, {1, 1.03f, 1, 1.03f, 1})
        .Roll(head, {0, 4, 0, -4, 0});

    // It waves, and it dances.
    Pose(animator, rig, clips.SpecialIdles.at(0), 0.2f)
        .Sit()
        .Wag(24)
        .Face({1}, {3})
        ->Loop()
        .Roll(head, {8, 12, 8})
        .X(rig[FRONT_RIGHT_LEG], {0.2f})
        .Y(rig[FRONT_RIGHT_LEG], {0.1f})
        .Z(rig[FRONT_RIGHT_LEG], {0.14f})
        .Pitch(rig[FRONT_RIGHT_LEG], {-30})
        .Roll(rig[FRONT_RIGHT_LEG], {95, 135, 95});
    Pose(animator, rig, clips.SpecialIdles.at(1), 0.2f)
        .Sit()
        .Wag(32)
        .Face({0.8f}, {AGAPE})
        .Ears({14, -4, 14, -4, 14})
        ->Loop()
        .Y(root, {0, 0.14f, 0, 0.14f, 0})
        .Squash(root, {0.9f, 1.06f, 0.9f, 1.06f, 0.9f})
        .Roll(root, {0, 9, 0, -9, 0});

    Pose(animator, rig, clips.ShopState, 0.2f).Sit().Wag(22).Face({1}, {3})->Loop().Yaw(root, {0, 24, 0, -24, 0});
}

void AddGaits(Animator& animator, const CatRig& rig, const CatAnimDataList& clips, const CatLook& look)
{
    GameObject& root = rig[ROOT];
    // Then takes a state by name; the clips that end by themselves name this one and so fall back
    // into the run.
    const std::string run = clips.Run.ParamName();

    // Where a cat tips its nose, a ball turns right over.
    const auto tumble = [&](Pose& pose, const Keys& pitch) -> AnimatorState& {
        // A ball ignores the given pitch and turns its head, which carries its face and tail, once
        // per clip. Linear keeps the turning even, and 0 and 360 are the same pose, so the loop
        // has no seam.
        return look.IsBall ? pose->Linear().Pitch(rig[HEAD], {0, 360}) : pose->Pitch(root, pitch);
    };

    // The front legs reach forward while the hind legs reach back at the first and last keys,
    // where the hop is highest at 0.1; at the middle key they gather beneath the cat as it comes
    // down to 0.
    tumble(
        Pose(animator, rig, clips.Run, 0.06f).Legs({-45, 0, 45, 0, -45}, {50, 0, -40, 0, 50}).Wag(12).Ears({8, 0, 8}),
        {0, 7, 0, -7, 0})
        .Loop()
        .Y(root, {0.1f, 0.04f, 0, 0.04f, 0.1f});

    Pose(animator, rig, clips.JumpDone, 0.02f)
        .Splay({22, 8})
        .Ears({10, 14})
        .Face({0.5f, 0.8f}, {AGAPE, 3})
        ->Squash(root, {0.76f, 0.88f, 1})
        .Then(run);
    Pose(animator, rig, clips.Jump, 0.05f)
        .Legs({-50, -65, -35, -10}, {65, 70, 30, -10})
        .Ears({18, 2, -8, -4})
        .Wag(10)
        .Face({1}, {1, 1, 3, AGAPE})
        ->Squash(root, {1.2f, 1.06f, 1, 1.05f})
        .Pitch(root, {-14, -5, 6, 10})
        .Pitch(rig[TAIL_BASE], {-28, -12, 14, 22})
        .Then(run);

    // Three ways to pass the time in the air: a wiggle, a curled-up ball, and a long spread-eagled leap.
    Pose(animator, rig, clips.JumpIdle1, 0.08f).Legs({-55}, {60}).Wag(26)->Roll(root, {0, 14, 0, -14, 0}).Then(run);
    Pose(animator, rig, clips.JumpIdle2, 0.08f)
        .Legs({60}, {-60})
        .Ears({25})
        .Face({0.2f}, {1})
        ->Pitch(rig[HEAD], {25})
        .Then(run);
    tumble(Pose(animator, rig, clips.JumpIdle3, 0.06f)
               .Legs({-50, -70, -65, -40, -10}, {70, 75, 65, 35, -10})
               .Splay({0, 24, 36, 20, 0})
               .Ears({22, 6, -6, -12, -6})
               .Wag(20)
               .Face({1}, {1, 1, 1, 3, AGAPE}),
           {-18, -9, 0, 8, 12})
        .Squash(root, {1.24f, 1.06f, 0.98f, 1.02f, 1.1f})
        .Then(run);

    Pose(animator, rig, clips.EatLong, 0.06f)
        .Legs({-75}, {75})
        .Splay({30})
        .Ears({20})
        .Wag(16)
        .Face({0.3f}, {AGAPE, 2, AGAPE})
        ->Loop()
        .Y(root, {-0.08f})
        .Squash(root, {0.9f, 0.96f, 0.9f});
    // Starts from the 0.3 eyes and 0.9 squash that EatLong has at the ends of its loop, and brings
    // both back to 1.
    Pose(animator, rig, clips.EatLongDone, 0.05f).Face({0.3f, 1}, {2, 1})->Squash(root, {0.9f, 1.12f, 1}).Then(run);

    Pose(animator, rig, clips.Fly, 0.12f)
        .Legs({-65, -50, -65}, {70, 55, 70})
        .Wag(14)
        .Ears({12})
        ->Loop()
        .Y(root, {0.1f, 0.22f, 0.1f});
    Pose(animator, rig, clips.Lose, 0.1f)
        .Splay({50, 75, 50, 75, 50})
        .Ears({48})
        .Wag(30)
        .Face({0.12f}, {AGAPE})
        ->Loop()
        .Yaw(root, {180})
        .Pitch(rig[HEAD], {-25})
        .Squash(root, {0.88f})
        .Roll(rig[HEAD], {0, 12, 0, -12, 0});
}
} // namespace

Animator& AnimateCat(GameObject& model, const CatRig& rig, const CatLook& look)
{
    // Of 36 keys just one closes the eyes, so a blink takes up a small part of the 3.2 seconds.
    Keys blink(36, 1);
    blink[30] = 0.08f;
    // A separate animator, so that the blink runs on whatever state the model's own animator is
    // in.
    rig[EYES].Add<Animator>().AddState("blink", 3.2f).Loop().Linear().ScaleY(rig[EYES], blink);

    auto& animator = model.Add<Animator>();
    AddIdles(animator, rig, CatAnimDataList::Instance());
    AddGaits(animator, rig, CatAnimDataList::Instance(), look);
    return animator;
}
} // namespace Zendrik::Tunefurs
