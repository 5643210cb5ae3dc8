// Songs at the edges of what the run accepts, and remote values under which a song could not be won, as a player
// meets them.
#include "engine/Storage/Resources.h"
#include "game/MainGame/Cat/CatMovementController.h"
#include "game/MainGame/Level/ChartReader.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "tests/Support/RunJourney.h"

using namespace Zendrik;
using namespace Zendrik::Tunefurs;

namespace
{
// Steered to the end, with no life to fall back on.
class PlayableChart : public RunJourney
{
protected:
    void Win(int notes, double seconds)
    {
        StartSteering();
        ASSERT_TRUE(Progresses(notes, seconds)) << "at note " << Record::NumTileTaked;
        ASSERT_TRUE(Reaches("GameResult"));
    }

    void PlayOdeToJoy()
    {
        const auto& songs = Manager().Music_GetListSong();
        const auto song = std::ranges::find(songs, "OdeToJoy", &SongDataModel::SongNameDownload);
        ASSERT_NE(song, songs.end());
        Manager().PlaySongWithMode(*song);
        ASSERT_TRUE(Reaches("LoadingScene"));
        ASSERT_TRUE(Reaches("MainGame"));
    }
};

// Under a remote floor of 0 it would run at 400 units a second, each fish in sight for 39 ms.
TEST_F(PlayableChart, WrittenFasterThanTheFloorThatShipsIsPlayedAtThatFloor)
{
    GoHome(R"({"RemoteConfig": {"Gameplay_MinDuration": "0"}})");
    TestChart chart(0.01f);
    chart.InTurn(-1.5f, 1.5f, 9, 0.4f);
    Open(chart);
    EXPECT_FLOAT_EQ(Speed(), TF_GameConfig::Instance().SizeNoteZ / 0.1f);
    Win(chart.Count(), 10);
}

// The remote range leaves the cat 0.1 to either side, where it meets no fish beyond 1.05.
TEST_F(PlayableChart, ASongIsWonUnderARemoteRangeThatWouldKeepTheCatFromItsFish)
{
    GoHome(R"({"RemoteConfig": {"RangeAddToPlayerPos": "-1.4"}})");
    ASSERT_NO_FATAL_FAILURE(PlayOdeToJoy());
    Win(138, 75);
}

// Under the old drag, at this remote speed a swipe across the screen takes the cat 0.03 of the way: the shipped drag is
// played in its place.
TEST_F(PlayableChart, ASongIsWonUnderARemoteDragTooSlowToFollowIt)
{
    GoHome(R"({"RemoteConfig": {"NewMove": "0", "PlayerSpeed2": "0.0001"}})");
    ASSERT_NO_FATAL_FAILURE(PlayOdeToJoy());
    EXPECT_TRUE(Cat().mover->IsNewMove());
    Win(138, 75);
}

// On a road this slow a swipe across the screen takes the cat 1.6 under the old drag, so the finger is lifted and put
// down again on the way from one outermost lane to the other; each fish is met for 0.475 s.
TEST_F(PlayableChart, ASlowRoadIsWonUnderTheOldDragWithAFingerThatStaysOnTheScreen)
{
    GoHome(R"({"RemoteConfig": {"NewMove": "0"}})");
    TestChart chart(2);
    for (int i = 0; i < 6; ++i)
    {
        chart.Note(-3, Type::Normal, 1);
        chart.Note(3, Type::Normal, 0.15f);
    }
    Open(chart);
    EXPECT_FALSE(Cat().mover->IsNewMove());
    Win(chart.Count(), 30);
}

// At the slowest frame rate that the game is played at, the cat needs five frames to cross from one outermost lane to
// the other; a finger that moves once a frame and stays on the screen wins what is accepted at any rate.
TEST_F(PlayableChart, TheQuickestCrossingsThatAreAcceptedAreWonAtEveryFrameRate)
{
    const auto inTurn = [](float left, float right, float gap) { return TestChart(0.1f).InTurn(left, right, 30, gap); };
    TestChart crossing(0.1f);
    crossing.Straight(3, -3);
    crossing.Note(3, Type::Normal, 5 / 30.0f - 0.95f / 40 + 2 * 0.02f);
    crossing.Straight(3, 3);
    // Spikes beside the lane of the fish, and then across all of the road but its right edge.
    TestChart spiked;
    spiked.Straight(10);
    for (const float x : {-0.9f, 0.9f})
        spiked.obstacleList.push_back({1.05f, x});
    for (const float x : {-2.2f, -1.1f, 0.0f, 1.1f})
        spiked.obstacleList.push_back({2.25f, x});
    const struct
    {
        const char* Name;
        TestChart Chart;
    } charts[] = {
        {"the outermost lanes in turn, 0.19 s apart", inTurn(-3, 3, 0.19f)},
        {"-2.5 and 2.5 in turn, 0.125 s apart", inTurn(-2.5f, 2.5f, 0.125f)},
        {"one crossing in exactly the frames that it needs", crossing},
        {"spikes beside the lane and across the road", spiked},
    };
    for (const int fps : {30, 50, 60})
        for (const auto& [name, chart] : charts)
        {
            SCOPED_TRACE(testing::Message() << name << " at " << fps << " frames a second");
            m_options.Fps = fps;
            GoHome();
            ASSERT_TRUE(ReadChart(Engine::ToJson<SongMusicDataModel>(chart), 0.1f));
            Open(chart);
            Record::IsEndLessMode = false; // which the stars of the chart before have earned
            Win(chart.Count(), 20);
        }
}
// The cat stands at x 0 until the finger is down, and a spike beside it meanwhile is passed.
TEST_F(PlayableChart, ASpikeBesideTheCatBeforeAFingerCanMoveIsPassedAtEveryFrameRate)
{
    for (const int fps : {30, 60})
    {
        SCOPED_TRACE(testing::Message() << fps << " frames a second");
        m_options.Fps = fps;
        GoHome();
        TestChart chart(0.1f);
        chart.Straight(10).Later(1);
        chart.SpikeAfterStart(2, 0.01f);
        ASSERT_TRUE(ReadChart(Engine::ToJson<SongMusicDataModel>(chart), 0.1f));
        Open(chart);
        Record::IsEndLessMode = false; // which the stars of the chart before have earned
        Win(chart.Count(), 20);
    }
}
} // namespace
