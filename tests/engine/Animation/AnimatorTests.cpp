/*
 * Checks a state machine whose clips move or scale a toy or drive a plain number. The fixture
 * builds four states that are entered by a trigger, by a boolean or by name, and the tests set
 * these inputs, let time pass and compare the toy's pose and the current state.
 */
#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "tests/Support/EngineTest.h"

using namespace Engine;

class AnimatorTest : public EngineTest
{
protected:
    AnimatorTest()
    {
        m_animator.AddState("rest");
        m_animator.AddState("hop", 1).OnTrigger("jump").Y(m_toy, {0, 2, 2, 0}).Then("rest");
        m_animator.AddState("grown", 0.5f).OnBool("big").Scale(m_toy, {1, 3});
        // "big" has not been set at the start, and the tests still expect "rest" there, so this
        // state may not be entered just because an unset boolean reads as false.
        m_animator.AddState("shrunk").OnBool("big", false).BlendIn(0.2f);
    }

    GameObject& m_toy = Scene().AddChild("Toy", {5, 1, 0});
    Animator& m_animator = m_toy.Add<Animator>();
};

TEST_F(AnimatorTest, ATriggeredClipAddsToThePoseWithoutOvershootingAndGoesOn)
{
    m_animator.SetTrigger("jump");
    m_toy.Local.Position.x = 7; // not the animator's to change
    RunSeconds(0.5);
    // Halfway through, the clip lies between its two middle keys, both 2, so the height is 1 + 2
    // with no bulge above it.
    EXPECT_EQ(m_toy.Local.Position, Vec3(7, 3, 0));

    RunSeconds(0.6);
    EXPECT_EQ(m_animator.CurrentState(), "rest");
    EXPECT_EQ(m_toy.Local.Position, Vec3(7, 1, 0));
}

TEST_F(AnimatorTest, ATriggerThatIsResetNeverFires)
{
    m_animator.SetTrigger("jump");
    m_animator.ResetTrigger("jump");
    RunFrames();
    EXPECT_EQ(m_animator.CurrentState(), "rest");
}

TEST_F(AnimatorTest, ABooleanHoldsAStateAndItsEndIsBlended)
{
    m_animator.SetBool("big", true);
    RunSeconds(2);
    EXPECT_EQ(m_toy.Local.Scale, Vec3(3));

    m_animator.SetBool("big", false);
    RunSeconds(0.1);
    // Halfway through the blend of 0.2 s the scale must lie clearly between 3 and 1.
    EXPECT_GT(m_toy.Local.Scale.x, 1.2f);
    EXPECT_LT(m_toy.Local.Scale.x, 2.8f);
    RunSeconds(0.2);
    EXPECT_EQ(m_toy.Local.Scale, Vec3(1));
}

TEST_F(AnimatorTest, PlayingAtATimeAppliesThatPoseAtOnce)
{
    m_animator.Play("grown", 1);
    m_animator.Advance(0);
    EXPECT_EQ(m_toy.Local.Scale, Vec3(3));
}

TEST_F(AnimatorTest, ALoopFollowsItsSpeedAndItsClock)
{
    float value = 0;
    m_animator.AddState("count", 1).Value(value, {0, 10}).Linear().Loop();
    m_animator.Play("count");
    m_animator.Speed = 2;
    RunSeconds(0.7);
    // 0.7 s at speed 2 are 1.4 rounds, and 0.4 of the way to 10 is 4. Later 0.1 s of real time
    // adds 0.2 of a round, giving 6.
    EXPECT_NEAR(value, 4, 0.01);

    Time::SetScale(0);
    RunSeconds(0.1);
    EXPECT_NEAR(value, 4, 0.01);
    m_animator.UsesRealTime = true;
    RunSeconds(0.1);
    EXPECT_NEAR(value, 6, 0.01);
}

TEST_F(AnimatorTest, AnObjectThatIsShownAgainIsInItsFirstState)
{
    m_animator.SetTrigger("jump");
    RunSeconds(0.5);
    m_toy.SetActive(false);
    m_toy.SetActive(true);
    RunFrames();
    EXPECT_EQ(m_toy.Local.Position.y, 1);
}
