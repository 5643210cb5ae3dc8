/*
 * Checks which trigger boxes a moving body meets, in what order and how often. The runner stands
 * still while the gates, children of one road, are moved past it together; each meeting adds the
 * gate's name to a string that the tests compare. The last test queries the physics directly,
 * without a frame.
 */
#include "engine/Physics/Physics.h"
#include "tests/Support/EngineTest.h"

using namespace Engine;

namespace
{
struct Runner final : Component
{
    void OnTriggerEnter(const Contact& contact) override
    {
        Met += contact.Other.Object().Name;
        if (OnMeeting)
            OnMeeting();
    }
    void OnTriggerStay(const Contact&) override { ++Stays; }

    std::string Met;
    int Stays = 0;
    Action OnMeeting;
};

struct PhysicsTest : EngineTest
{
    PhysicsTest()
    {
        runner.Object().Add<RigidBody>();
        runner.Object().Add<BoxCollider>();
    }

    GameObject& Gate(std::string name, Vec3 position)
    {
        return road.AddChild(std::move(name), position).Add<BoxCollider>(Vec3(1, 1, 0.01f)).Object();
    }

    void MoveRoadTo(float z)
    {
        // This frame settles the colliders where they are, so that the move is swept from there
        // and not from an unknown start.
        RunFrames();
        road.Local.Position.z = z;
        RunFrames();
    }

    Runner& runner = NewObject().Add<Runner>();
    GameObject& road = NewObject();
};
} // namespace

TEST_F(PhysicsTest, ThinTriggersCrossedInOneFrameAreMetInOrder)
{
    Gate("c", {0, 0, 30});
    Gate("a", {0, 0, 10});
    Gate("-", {2, 0, 15});
    // Sideways, 0.9 still overlaps the runner while the 2 of "-" does not. The gates are added out
    // of order, so "abc" must come from their distance.
    Gate("b", {0.9f, 0, 20});
    MoveRoadTo(-100);
    EXPECT_EQ(runner.Met, "abc");
    EXPECT_EQ(runner.Stays, 0);
}

TEST_F(PhysicsTest, ALastingContactEntersOnceAndStays)
{
    Gate("a", {0, 0, 10});
    MoveRoadTo(-10);
    RunFrames(2);
    EXPECT_EQ(runner.Met, "a");
    // The frame of entry counts as a stay too, and two more follow.
    EXPECT_EQ(runner.Stays, 3);
}

TEST_F(PhysicsTest, WhatAContactDestroysIsNotMetAfterwards)
{
    Gate("a", {0, 0, 10});
    GameObject& later = Gate("b", {0, 0, 20});
    runner.OnMeeting = [&] {
        later.DestroyImmediately();
        runner.Object().Destroy();
        // Checked inside the callback, because the runner is gone once the frame ends. A meeting
        // with "b" would call this again with "ab".
        EXPECT_EQ(runner.Met, "a");
    };
    MoveRoadTo(-100);
}

TEST_F(PhysicsTest, ATeleportTouchesNothing)
{
    Gate("a", {0, 0, 10});
    RunFrames();
    road.Local.Position.z = -100;
    Use<Physics>().Teleport(road);
    RunFrames();
    EXPECT_EQ(runner.Met, "");
}

TEST_F(PhysicsTest, ACapsuleFindsBoxesOfItsLayers)
{
    Gate("a", {1, 0, 10}).Layer = 3;
    const auto overlaps = [](float radius, int layer) {
        return Use<Physics>().OverlapsCapsule({0, 4, 10}, {0, -9, 10}, radius, MaskOf(layer));
    };
    // The box's near face is at x = 0.5, between the two radii.
    EXPECT_TRUE(overlaps(0.51f, 3));
    EXPECT_FALSE(overlaps(0.49f, 3));
    EXPECT_FALSE(overlaps(0.51f, 4));
}
