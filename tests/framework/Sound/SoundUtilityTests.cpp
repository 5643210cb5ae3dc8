/*
 * Checks the low-level player, the emitter pool, the recorder and the listener directly, without
 * loading a song through the sound manager. Most results depend on how much time has run, so
 * frames are stepped between an action and its check.
 */
#include "engine/Core/Log.h"
#include "engine/Storage/Paths.h"
#include "framework/Sound/FMODHelper.h"
#include "framework/Sound/FmodRecorderHelper.h"
#include "framework/Sound/ListenerInstaince.h"
#include "framework/Sound/SoundIngameController.h"
#include "framework/Sound/SoundManager.h"
#include "tests/Support/ManagersTest.h"

using namespace Zendrik;

class SoundUtilityTest : public ManagersTest
{
protected:
    void SetUp() override
    {
        Install();
        RunSeconds(0.1);
    }
};

TEST_F(SoundUtilityTest, TheLowLevelPlayerSeeksSpeedsUpLoopsAndStopsNearTheEnd)
{
    const std::string file = ExecutableFolder() + "/assets/SoundFX/handclap.ogg";
    FMODHelper player;
    player.Initialize();
    EXPECT_FALSE(player.LoadSound(file + ".none", false, false) || player.IsPlaying);

    // Loaded this way the sound does not start by itself: the position is still 0 after a tenth of
    // a second.
    ASSERT_TRUE(player.LoadSound(file, true, false));
    RunSeconds(0.1);
    EXPECT_EQ(player.CurrentSongPosition(), 0);
    player.ChangeSpeed(2);
    // Positions are in milliseconds. At double speed 0.1 seconds cover 200 of the 350 left, which
    // leaves 150 and counts as the end. The player stops there, so the position is the same a
    // tenth of a second later.
    player.PlaySound(player.SoundLength - 350);
    EXPECT_FALSE(player.IsEndSong());
    RunSeconds(0.1);
    EXPECT_TRUE(player.IsEndSong());
    RunSeconds(0.1);
    EXPECT_EQ(player.CurrentSongPosition(), player.SoundLength - 150);

    ASSERT_TRUE(player.LoadSound(file, false, true));
    // This load loops: 50 milliseconds run to the end and the other 50 from the start. The double
    // speed of the sound before is not carried over, or the position would be near 150.
    player.Resume(player.SoundLength - 50);
    RunSeconds(0.1);
    EXPECT_NEAR(player.CurrentSongPosition(), 50, 1);
    player.Stop();
    EXPECT_TRUE(!player.IsPlaying && player.CurrentSongPosition() == 0);
}

TEST_F(SoundUtilityTest, EmittersAreReusedAndGrowOnlyWhereAllowed)
{
    const std::string coin = SoundManager::COIN, clap = SoundManager::HAND_CLAP;
    // Both sounds begin with one emitter, and only the coin's may grow in number.
    auto& pool = Scene().AddChild("Pool").Add<SoundIngameController>(
        std::vector<SoundIngameData>{{coin, 1, true}, {clap, 1, false}});

    const auto play = [&](const std::string& path) { return pool.PlaySound(path); };
    // Braces evaluate their items from left to right, so the indexes follow the calls. The coin
    // gets a second emitter, while the busy clap and the unknown path give -1.
    EXPECT_EQ((std::vector{play(coin), play(coin), play(clap), play(clap), play("other")}),
              (std::vector{0, 1, 0, -1, -1}));
    EXPECT_FALSE(pool.StopSound(coin, 2, false));
    // With true as the last argument the index does not matter, so 7 stops the only clap.
    // Afterwards the freed emitters are used again: 1 for the coin, as 0 still plays, and 0 for
    // the clap.
    EXPECT_TRUE(pool.StopSound(coin, 1, false) && pool.StopSound(clap, 7, true));
    EXPECT_EQ((std::vector{play(coin), play(clap)}), (std::vector{1, 0}));
}

TEST_F(SoundUtilityTest, OneRecorderFollowsTheCaptureAndOutlivesTheSceneWithTheListener)
{
    using Recorder::FmodRecorderHelper;
    Log::SetEnabled(true);
    auto& recorder = Scene().AddChild("First").Add<FmodRecorderHelper>();
    const Handle second = Scene().AddChild("Second").Add<FmodRecorderHelper>();
    auto& listener = Scene().AddChild("Listener").Add<ListenerInstaince>();

    // The rate is looked at each frame: a value above zero starts the recorder and 0 stops it. By
    // then the second recorder is gone, while the first one and the listener have moved out of the
    // scene.
    FmodRecorderHelper::CaptureFrameRate = 30;
    RunSeconds(FRAME);
    EXPECT_TRUE(recorder.IsRunning() && !second);
    EXPECT_THAT(Log::History().back().Message, testing::EndsWith("\"invalid handle\" line: 80"));
    EXPECT_FALSE(recorder.Object().IsWithin(Scene()) || listener.Object().IsWithin(Scene()));

    FmodRecorderHelper::CaptureFrameRate = 0;
    RunSeconds(FRAME);
    EXPECT_FALSE(recorder.IsRunning());
}
