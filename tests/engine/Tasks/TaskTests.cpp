/*
 * Checks in which frame a coroutine resumes, what ends it, and how results of background work come
 * back. Time passes as a test runs frames, so a counter read right after RunFrames shows how far a
 * coroutine has got. The counters are locals held by reference, and so must outlive the coroutines
 * that count in them.
 */
#include "engine/Core/Time.h"
#include "engine/Tasks/Workers.h"
#include "tests/Support/EngineTest.h"

#include <thread>

using namespace Engine;

namespace
{
struct Owner final : Component
{
};

Task CountAfter(Wait wait, int& count)
{
    co_await wait;
    ++count;
}

Task CountForever(int& count)
{
    for (;;)
        co_await CountAfter(NextFrame(), count);
}

using TaskTest = EngineTest;
} // namespace

TEST_F(TaskTest, EachWaitEndsOnItsOwnClock)
{
    // Half speed parts the two clocks: 0.2 real seconds are 12 frames of 1/60 s, while 0.2 game
    // seconds take 24.
    Time::SetScale(0.5f);
    auto& owner = NewObject().Add<Owner>();
    const std::pair<Wait, int> cases[] = {
        {EndOfFrame(), 1}, {Frames(3), 3}, {RealSeconds(0.2f), 12}, {Seconds(0.2f), 24}};
    for (const auto& [wait, frames] : cases)
    {
        int count = 0;
        owner.StartRoutine(CountAfter(wait, count));
        RunFrames(frames - 1);
        EXPECT_EQ(count, 0) << frames;
        RunFrames();
        EXPECT_EQ(count, 1) << frames;
    }
}

TEST_F(TaskTest, HidingEndsRoutinesAndDestructionEndsTasks)
{
    auto& owner = NewObject().Add<Owner>();
    int routine = 0, task = 0, stopped = 0;
    owner.StartRoutine(CountForever(routine));
    owner.StartTask(CountForever(task));
    const RoutineId id = owner.StartTask(CountForever(stopped));
    RunFrames();
    owner.StopRoutine(id);
    RunFrames();
    owner.Object().SetActive(false);
    RunFrames();
    owner.Object().Destroy();
    RunFrames(5);
    // stopped counts frame 1; routine counts frames 1 and 2 and ends when its object is hidden;
    // task goes on through frame 3 and the frame after Destroy, then stops at 4.
    EXPECT_EQ(std::tuple(stopped, routine, task), std::tuple(1, 2, 4));
}

TEST_F(TaskTest, ARoutineMayStopAndDestroyItsOwnOwner)
{
    const auto vanish = [](Owner& owner, int& count) -> Task {
        co_await NextFrame();
        owner.StopAllRoutines();
        owner.Object().Destroy();
        co_await CountForever(count);
    };
    auto& owner = NewObject().Add<Owner>();
    int count = 0;
    owner.StartRoutine(vanish(owner, count));
    RunFrames(4);
    EXPECT_EQ(count, 0);
}

TEST_F(TaskTest, WorkComesBackOnTheMainThreadUnlessItsOwnerIsGone)
{
    auto& stays = NewObject();
    auto& goes = NewObject();
    int results = 0;
    for (const GameObject* owner : {&stays, &goes})
        Use<Workers>().Compute([] { return std::this_thread::get_id(); }, Guarded(*owner, [&](std::thread::id worker) {
                                   EXPECT_NE(worker, std::this_thread::get_id());
                                   ++results;
                               }));
    goes.DestroyImmediately();
    Use<Workers>().WaitUntilIdle();
    // Finished work still waits for the next frame to call back. By then goes is destroyed, so one
    // of the two callbacks runs.
    EXPECT_EQ(results, 0);
    RunFrames();
    EXPECT_EQ(results, 1);
}
