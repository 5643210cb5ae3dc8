// Songs at the edges of what the run accepts, and remote values under which a song could not be won, as a player
// meets them.
#include "engine/Storage/Resources.h"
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
    for (int i = 0; i < 9; ++i)
        chart.Note(i % 2 ? 1.5f : -1.5f, Type::Normal, 0.4f);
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

// At 60 frames a second the cat needs five of them to cross from one outermost lane to the other.
TEST_F(PlayableChart, TheQuickestCrossingsThatAreAcceptedAreWon)
{
    GoHome();
    TestChart chart(0.1f);
    for (int i = 0; i < 40; ++i)
        chart.Note(i % 2 ? 3.0f : -3.0f, Type::Normal, 0.084f);
    Open(chart);
    Win(chart.Count(), 10);
}
} // namespace
