/*
 * Presses twice without a release between, to check that the input reports the end of the first
 * touch before the second begins.
 */
#include "engine/Core/Input.h"
#include "tests/Support/EngineTest.h"

using namespace Engine;

namespace
{
using InputTest = EngineTest;

TEST_F(InputTest, ASecondPressEndsTheFirstWhereItWasEvenIfThatWasConsumed)
{
    auto& input = Use<Input>();
    input.PressAt({10, 20});
    RunFrames();
    input.ConsumeTouch();

    input.PressAt({300, 400});
    RunFrames();
    // The end takes up a frame of its own.
    ASSERT_TRUE(input.TouchEnded());
    EXPECT_EQ(input.FirstTouch()->Position, Vec2(10, 20));
    RunFrames();
    ASSERT_TRUE(input.TouchBegan());
    EXPECT_EQ(input.FirstTouch()->Position, Vec2(300, 400));
}
} // namespace
