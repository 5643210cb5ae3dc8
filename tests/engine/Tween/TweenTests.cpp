/*
 * Plays tweens for a set time and compares the object's Local values with positions worked out by
 * hand. Linear easing is chosen where a value is read in mid-flight, since the expected number is
 * then a plain fraction of the way.
 */
#include "engine/Tween/Curve.h"
#include "engine/Tween/Tween.h"
#include "tests/Support/EngineTest.h"

using namespace Engine;
using TweenTest = EngineTest;

TEST_F(TweenTest, LoopsPlayTheirLegs)
{
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 0}, {LoopType::Incremental, 12.5f, 20}};
    for (const auto& [type, duringSecondLeg, atEnd] : cases)
    {
        GameObject& object = NewObject();
        const Tween tween = MoveXTo(object, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, type);
        // After the 0.5 s delay and a first leg of 1 s, the second leg is a quarter done: 2.5 from
        // the start again, 7.5 on the way back, or 12.5 going on from 10.
        RunSeconds(1.75);
        EXPECT_NEAR(object.Local.Position.x, duringSecondLeg, 1e-3);
        RunSeconds(0.75);
        EXPECT_FLOAT_EQ(object.Local.Position.x, atEnd);
        EXPECT_FALSE(tween.IsPlaying());
    }
}

TEST_F(TweenTest, EachMemberOfASequenceStartsWhereTheLastEnded)
{
    GameObject& object = NewObject();
    float seen = 0;
    Sequence(object)
        .Append(ScaleTo(object, Vec3(3), 0.5f))
        .AppendCallback([&] { seen = object.Local.Scale.x; })
        .AppendInterval(0.5f)
        .Append(ScaleTo(object, Vec3(5), 1).SetEase(Ease::Linear))
        .Join(MoveXTo(object, 2, 0.5f));
    RunSeconds(1.5);
    EXPECT_EQ(seen, 3);
    // The second scaling starts at 1 s from 3, not from the scale at the time of building, so
    // halfway to 5 it is at 4.
    EXPECT_NEAR(object.Local.Scale.x, 4, 1e-3);
    EXPECT_EQ(object.Local.Position.x, 2);
}

TEST_F(TweenTest, ATweenEndsSilentlyWithItsTargetOrItsSequence)
{
    GameObject& doomed = NewObject();
    GameObject& other = NewObject();
    MoveTo(doomed, Vec3(1), 1).OnComplete([] { FAIL(); });
    Sequence(doomed).AppendInterval(0.5f).Append(MoveTo(other, Vec3(1), 1));
    RunSeconds(0.25);
    doomed.Destroy();
    RunSeconds(2);
    EXPECT_EQ(other.Local.Position, Vec3(0));
}

TEST_F(TweenTest, AShakeLeavesOtherMovesAlone)
{
    GameObject& object = NewObject();
    Shake(object, 0.6f, 1, 10, 10);
    RunSeconds(0.1);
    EXPECT_NE(object.Local.Position, Vec3(0));
    // A shake adds an offset to the position, so a move made meanwhile must remain once completing
    // the shake takes the offset out.
    object.Local.Position.x += 5;
    CompleteTweens(object);
    EXPECT_NEAR(object.Local.Position.x, 5, 1e-5);
    EXPECT_NEAR(object.Local.Position.y, 0, 1e-5);
}

TEST(Curve, ThreeKeysMakeAParabola)
{
    // The third number of a key is its slope: 4t(1 - t) has slope 4 - 8t, hence 4, 0 and -4.
    const Curve arc{{{0, 0, 4}, {0.5f, 1, 0}, {1, 0, -4}}};
    for (const float time : {0.1f, 0.5f, 0.8f})
        EXPECT_NEAR(arc.Evaluate(time), 4 * time * (1 - time), 1e-5);
    // Beyond the last key its value holds; the parabola itself would be at -8.
    EXPECT_EQ(arc.Evaluate(2), 0);
}
