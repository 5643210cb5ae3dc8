/*
 * Checks how a skeleton turns clips, queues and tracks into bone poses. A small puppet is read
 * from JSON, with a hand hanging on an arm, and the tests advance it and look at the hand, whose
 * pose also shows what the arm does.
 */
#include "engine/Animation/Skeleton.h"

#include "engine/Storage/Json.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
class Puppet : public testing::Test
{
protected:
    Puppet()
    {
        m_skeleton.Initialize(std::make_shared<SkeletonData>(*FromJson<SkeletonData>(R"({
            "Skins": [{"Name": "day", "Sheet": "Day"}, {"Name": "night", "Sheet": "Night"}],
            "Bones": [{"Name": "arm", "Position": [10, 0], "Scale": [2, 2]}, {"Name": "hand", "Parent": "arm", "Position": [5, 0]}],
            "Animations": [
                {"Name": "raise", "Duration": 1, "Timelines": [{"Bone": "arm", "Turn": [0, 90], "Linear": true}]},
                {"Name": "slide", "Duration": 2, "Timelines": [{"Bone": "arm", "X": [0, 8], "Linear": true}]},
                {"Name": "blink", "Timelines": [{"Bone": "arm", "Alpha": [1, 0], "Period": 4, "Phase": 0.25, "Linear": true}]}]
        })")));
    }

    BonePose HandAfter(float seconds)
    {
        std::vector<BonePose> poses;
        m_skeleton.Advance(seconds);
        m_skeleton.ComputePose(poses);
        // Poses come in the order of the bones in the data, so 1 is the hand.
        return poses.at(1);
    }

    Skeleton m_skeleton;
};

TEST_F(Puppet, AChildFollowsItsParentAndAPlayedClipHoldsItsLastPose)
{
    // The arm stands at 10 and doubles its child's offset of 5, which gives 20. Turned by 90
    // degrees, the same offset of 10 points upward, which gives (10, 10).
    EXPECT_EQ(HandAfter(0).Position, Vec2(20, 0));
    m_skeleton.SetAnimation(0, "raise", Playback::Once);
    const Vec2 hand = HandAfter(5).Position;
    EXPECT_NEAR(hand.x, 10, 1e-4);
    EXPECT_NEAR(hand.y, 10, 1e-4);

    m_skeleton.AddAnimation(0, "slide", Playback::Once);
    // Half a second into "slide" the arm has moved 2 of its 8 units. Were the 4 s of standing
    // counted, the clip would be at its end and the hand at 28.
    EXPECT_NEAR(HandAfter(0.5f).Position.x, 22, 1e-4) << "the time spent standing is not taken out of the next clip";
}

TEST_F(Puppet, AQueuedClipTakesOverWithTheTimeLeftOverAndLoops)
{
    m_skeleton.SetAnimation(0, "raise", Playback::Once);
    m_skeleton.AddAnimation(0, "slide", Playback::Loop);
    HandAfter(0.9f);
    EXPECT_EQ(m_skeleton.CurrentAnimation(0), "raise");
    // 0.9 + 0.6 s overrun the first clip by 0.5 s, which the next one starts with: 20 + 2. Two
    // more seconds are one full loop and end at the same place.
    EXPECT_NEAR(HandAfter(0.6f).Position.x, 22, 1e-4);
    EXPECT_EQ(m_skeleton.CurrentAnimation(0), "slide");
    EXPECT_NEAR(HandAfter(2).Position.x, 22, 1e-4);
}

TEST_F(Puppet, TracksAddUpAndATimelineKeepsItsOwnPace)
{
    m_skeleton.SetAnimation(0, "slide", Playback::Loop);
    m_skeleton.SetAnimation(1, "blink", Playback::Loop);
    const BonePose hand = HandAfter(1.5f);
    EXPECT_NEAR(hand.Position.x, 26, 1e-4);
    // The timeline has its own period of 4 s: 1.5 / 4 + 0.25 is 0.625 of the way from 1 to 0,
    // which leaves 0.375. The hand takes it over from the arm.
    EXPECT_NEAR(hand.Tint.a, 0.375, 1e-4);
}

TEST_F(Puppet, UnknownNamesChangeNothing)
{
    m_skeleton.SetSkin("night");
    m_skeleton.SetAnimation(0, "slide", Playback::Loop);
    m_skeleton.SetSkin("dusk");
    m_skeleton.SetAnimation(0, "dance", Playback::Once);
    EXPECT_EQ(m_skeleton.Skin()->Sheet, "Night");
    EXPECT_EQ(m_skeleton.CurrentAnimation(0), "slide");
}
} // namespace
