#include "engine/Storage/Preferences.h"
#include "engine/Storage/Resources.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "game/MainGame/Level/ChartReader.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Notes/NoteFish.h"
#include "tests/Support/RunJourney.h"
#include "tests/Support/TestServer.h"

#include <fmt/core.h>

#include <set>

using namespace Zendrik;
using namespace Zendrik::Tunefurs;

namespace
{
// Charts that no cat could play, which a broken or hostile server might send all the same.
std::string NotesAt(int count, float every, const std::string& extra = "")
{
    std::string notes;
    for (int i = 0; i < count; ++i)
        notes += (i ? R"(,{"IsMainNote":true,"StartTime":)" : R"({"IsMainNote":true,"StartTime":)") +
                 std::to_string(static_cast<float>(i) * every) + extra + "}";
    return notes;
}

std::string Chart(const std::string& notes, const std::string& spikes = "", const std::string& slot = "0.3")
{
    return R"({"DurationNote": )" + slot + R"(, "eventList": [)" + notes + R"(], "obstacleList": [)" + spikes + "]}";
}

struct Crowd
{
    const char* Name;
    std::string Text;
};

std::vector<Crowd> Crowds()
{
    std::string spikes;
    for (int i = 0; i < 10'000; ++i)
        spikes += i ? R"(,{"StartTime": 1})" : R"({"StartTime": 1})";
    std::string spikeEveryHundredth;
    for (int i = 0; i < 1'800; ++i)
        spikeEveryHundredth += (i ? "," : "") + fmt::format(R"({{"StartTime": {:.4f}, "PosX": 2}})", i * 0.0107);
    const auto inTurn = [](double every) {
        std::string notes;
        for (int i = 0; i < 40; ++i)
            notes += fmt::format(R"({}{{"IsMainNote": true, "StartTime": {:.2f}, "EndTime": {:.2f}, "PosX": {}}})",
                                 i ? "," : "", i * every, i * every, i % 2 ? 3 : -3);
        return notes;
    };
    TestChart spikedStart(0.1f);
    spikedStart.Straight(10).Later(1);
    spikedStart.SpikeAfterStart(0, 0.01f);
    std::string wall;
    for (const float x : {-2.2f, -1.1f, 0.0f, 1.1f, 2.2f})
        wall += fmt::format(R"({}{{"StartTime": 1.05, "PosX": {}}})", wall.empty() ? "" : ",", x);
    return {
        {"a tiny note duration under a spike every hundredth of a second",
         Chart(NotesAt(40, 0.5f), spikeEveryHundredth, "0.01")},
        {"forty thousand notes at one instant", Chart(NotesAt(40'000, 0))},
        {"a note every hundredth of a second", Chart(NotesAt(3'000, 0.01f))},
        {"a note every sixteenth of a second", Chart(NotesAt(1'000, 0.0625f))},
        {"ten thousand spikes at one instant", Chart(NotesAt(20, 0.5f), spikes)},
        {"three hundred thousand notes in half a minute", Chart(NotesAt(300'000, 0.0001f, R"(,"PosX":0.5)"))},
        {"a note slot of a minute, with its first fish four minutes away", Chart(NotesAt(20, 0.5f), "", "60")},
        {"a first note an hour long", Chart(R"({"StartTime": 2, "EndTime": 3600})")},
        {"the outermost lanes in turn, 0.05 s apart", Chart(inTurn(0.05))},
        {"the outermost lanes in turn, 0.12 s apart", Chart(inTurn(0.12))},
        {"a first note that ends before it starts, just ahead of the cat",
         Chart(R"({"StartTime": 3.7, "EndTime": 0, "PosX": 3}, {"StartTime": 4, "EndTime": 4})")},
        {"a later note that ends before it starts", Chart(R"({}, {"StartTime": 1, "EndTime": 0.5})")},
        {"a wall of spikes across the road", Chart(NotesAt(10, 0.3f, R"(,"EndTime":5)"), wall)},
        {"a spike on the cat's place before a finger can move", Engine::ToJson<SongMusicDataModel>(spikedStart)},
        {"ten and a half seconds of empty road in the middle",
         Chart(R"({}, {"StartTime": 0.5, "EndTime": 0.5}, {"StartTime": 11, "EndTime": 11})")},
    };
}

class CrowdedChart : public RunJourney
{
protected:
    // Longer than the notes of any of those charts that are refused for something else, so that the audio is never
    // what they are refused for.
    inline static const std::vector<float> AUDIO_CLICKS{0, 20};
    inline static const std::string AUDIO = EncodeClickTrack(AUDIO_CLICKS);

    void SetUp() override
    {
        const std::string settings = R"({"ZKGameConfig": {"URLStorages": [")" + m_server.Url() + R"("]}})";
        GoHome(settings);
        m_served.Write("Music/Clicks.ogg", AUDIO);
    }

    // Not in the cache, so that the loading scene fetches it.
    void PlayFromServer(const std::string& chartText)
    {
        m_served.Write(CHART_FILE, chartText);
        Manager().PlaySongWithMode(std::make_shared<SongDataModel>(
            SongDataModel{.ID = SONG_ID, .Name = "Clicks", .SongNameDownload = "Clicks"}));
        ASSERT_TRUE(Reaches("LoadingScene"));
        ASSERT_TRUE(Reaches("MainGame"));
    }

    // As any damaged chart is: the message, the file dropped, and the way home.
    void ExpectRefused(const char* name)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Shows("UI_PopUp_Notification", 2));
        EXPECT_FALSE(FindButton("OnButtonStartGame"));
        EXPECT_FALSE(m_data.Has(CHART_FILE));
        ASSERT_TRUE(Press("OnButtonClosePopUp"));
        ASSERT_TRUE(Reaches("MenuHome"));
        EXPECT_NE(Use<Preferences>().GetInt(ZKPlayerPrefsDefine::LAST_SONG_ID), SONG_ID);
    }

    TemporaryFolder m_served;
    TestServer m_server{m_served.Path()};
};

TEST_F(CrowdedChart, IsRefusedAsDamagedFromTheServer)
{
    for (const auto& [name, text] : Crowds())
    {
        PlayFromServer(text);
        ExpectRefused(name);
    }
}

TEST_F(CrowdedChart, IsRefusedAsDamagedFromTheCache)
{
    for (const auto& [name, text] : Crowds())
    {
        Open(text, AUDIO_CLICKS);
        ExpectRefused(name);
    }
}

TEST_F(CrowdedChart, OneAsBusyAsAllowedIsPlayedThrough)
{
    // Twice the catalogue's busiest stretch of road, with notes closer than in any of its songs.
    TestChart chart(0.4f);
    for (int i = 0; i < 120; ++i)
        chart.Note(0, Type::Normal, 0.15f);
    Open(chart);
    StartSteering();
    ASSERT_TRUE(Progresses(chart.Count(), 60));
    ASSERT_TRUE(Reaches("GameResult"));
}

// A remote minimum note duration that would slow every song to a crawl, and crowd all of a chart into sight.
class SlowRemoteFloor : public RunJourney
{
protected:
    void SetUp() override { GoHome(R"({"RemoteConfig": {"Gameplay_MinDuration": "59"}})"); }
};

TEST_F(SlowRemoteFloor, LeavesARealSongAtItsOwnPace)
{
    const auto& songs = Manager().Music_GetListSong();
    const auto song = std::ranges::find(songs, "OdeToJoy", &SongDataModel::SongNameDownload);
    ASSERT_NE(song, songs.end());
    const auto chart = FromJson<SongMusicDataModel>(*Use<Resources>().ReadBytes("Music/OdeToJoy.json"));
    ASSERT_TRUE(chart);
    Manager().PlaySongWithMode(*song);
    ASSERT_TRUE(Reaches("LoadingScene"));
    ASSERT_TRUE(Reaches("MainGame"));
    EXPECT_FALSE(IsShown("UI_PopUp_Notification"));

    StartSteering();
    EXPECT_FLOAT_EQ(Speed(), TF_GameConfig::Instance().SizeNoteZ / chart->DurationNote);
    ASSERT_TRUE(Progresses(20, chart->eventList[19].StartTime + 3));
}

// Played at 59 s a note, its first fish would come four minutes after the start.
TEST_F(SlowRemoteFloor, LeavesASparseChartItsFirstFishWithinSeconds)
{
    TestChart chart(0.3f);
    for (int i = 0; i < 40; ++i)
        chart.Note(0, Type::Normal, 9);
    Open(chart);
    EXPECT_FALSE(IsShown("UI_PopUp_Notification"));
    StartSteering();
    EXPECT_FLOAT_EQ(Speed(), TF_GameConfig::Instance().SizeNoteZ / 0.3f);
    ASSERT_TRUE(Progresses(1, LONGEST_LEAD_IN));
}

TEST_F(SlowRemoteFloor, PutsNoMoreOfADenseChartOnTheRoadThanFitsInSight)
{
    TestChart chart(0.1f);
    for (int i = 0; i < 3'000; ++i)
        chart.Note(0, Type::Normal, 0.055f);
    Open(chart);
    StartSteering();
    EXPECT_FLOAT_EQ(Speed(), TF_GameConfig::Instance().SizeNoteZ / 0.1f);
    std::size_t most = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            most = std::max(most, Road().listFishes.size());
            return Record::NumTileTaked >= 300;
        },
        20));
    EXPECT_LE(most, MOST_NOTES_IN_SIGHT);
}

// Notes as close as a chart may hold them, at endless play's top speed, in steps as long as a step may be. Late in a
// song, where single precision is coarsest, notes written the shortest gap apart may be read 204 steps of 2^-12 s
// apart: a step at top speed then brings a little more than four of them within reach, and a road that spawned no
// more than four a step would fall ever further behind.
TEST_F(RunJourney, AtTheTopEndlessSpeedTheClosestNotesAllComeOnTheRoadInTime)
{
    m_options.Fps = 50;
    GoHome();
    constexpr double GAP = 204.0 / 4096;
    std::string notes;
    for (int i = 0; i < 4'000; ++i)
        notes += fmt::format(R"({}{{"IsMainNote": true, "StartTime": {:.10f}, "EndTime": {:.10f}, "TileType": {}}})",
                             i ? "," : "", 2100 + i * GAP, 2100.1 + i * GAP, i % 4 == 1 ? 5 : 1);
    const std::string text = R"({"DurationNote": 0.1, "eventList": [)" + notes + "]}";
    const auto chart = ReadChart(text, 0.1f);
    ASSERT_TRUE(chart) << chart.Error();
    ASSERT_LT(double{chart->eventList[1].StartTime} - chart->eventList[0].StartTime, SHORTEST_NOTE_GAP);
    Profile().SaveSongDataMusic({.SongID = SONG_ID, .HighStar = 3});
    Open(text, {chart->eventList.back().StartTime});
    StartSteering();

    // Seconds before the cat meets it, for each fish as it comes on the road.
    std::set<const NoteFish*> onRoad;
    double leastNotice = 1;
    const auto watch = [&] {
        if (!Record::IsPlaying())
            return;
        std::set<const NoteFish*> now;
        for (const Handle<NoteFish>& fish : Road().listFishes)
        {
            if (!onRoad.contains(fish.Get()))
                leastNotice = std::min<double>(leastNotice, fish->Trans().WorldPosition().z / Speed());
            now.insert(fish.Get());
        }
        onRoad = std::move(now);
    };
    const float top = SpeedGameController::MAX_SPEED_FACTOR * TF_GameConfig::Instance().SizeNoteZ / 0.1f;
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return Speed() == top || !Record::IsPlaying();
        },
        60));
    for (int frame = 0; frame < 20 * 50 && Record::IsPlaying() && Record::RoundCount == 1; ++frame)
    {
        Game().StepFrame();
        watch();
    }
    ASSERT_TRUE(Record::IsPlaying()) << "at " << Speed() << " units a second, a fish came " << leastNotice
                                     << " s ahead";
    EXPECT_EQ(Record::SumPerfect, Record::NumTileTaked);
    EXPECT_GT(Record::NumTileTaked, 3'000);
    EXPECT_GE(leastNotice, 2 * Application::MAX_STEP);
    RecordProperty("LeastNoticeMicroseconds", RoundToInt(leastNotice * 1e6));
}
} // namespace
