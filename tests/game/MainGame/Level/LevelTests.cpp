#include "engine/Audio/Vorbis.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Resources.h"
#include "game/MainGame/Level/ChartReader.h"
#include "game/MainGame/Level/LevelLoader.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Level/TF_LevelEditorConfig.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestChart.h"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <sys/wait.h>

using namespace Engine;
using namespace Zendrik::Tunefurs;

namespace
{
using Level = EngineTest;

// One character for each note: '#' where the flag is set.
std::string Flags(const SongMusicDataModel& chart, bool ZoneFlags::*flag)
{
    std::string text;
    for (const TileData& tile : LevelLoader::BuildLevel(chart).ListTilesData)
        text += tile.*flag ? '#' : '.';
    return text;
}

TEST_F(Level, TimesBecomeDistancesFromTheFirstNote)
{
    const TF_GameConfig& config = TF_GameConfig::Instance();
    SpeedGameController::CurrentRunSpeed = 8;
    SongMusicDataModel chart;
    chart.eventList = {{2, 2.5f, false, 0, 0, true, TileType::Normal, 1},
                       {3, 3, false, 1, 1, true, TileType::Normal, 1}};
    chart.obstacleList = {{2.25f, -1}};

    const LevelDataModel level = LevelLoader::BuildLevel(chart);
    const float first = config.FirstRestDistance + config.SizeNoteZ / 2;
    EXPECT_FLOAT_EQ(level.ListTilesData[0].posZOrigin(), first);
    EXPECT_FLOAT_EQ(level.ListTilesData[1].posZOrigin(), first + 8);
    EXPECT_FLOAT_EQ(level.ListObstacleData[0].posZOrigin(), first + 2);
    EXPECT_FLOAT_EQ(level.FinishLinePosZ, first + 8 + 8 * config.RestFinishTime);
    ASSERT_EQ(std::ssize(level.ListCoinPosZ), config.FinishCoinRows);
    EXPECT_FLOAT_EQ(level.ListCoinPosZ[1], level.FinishLinePosZ + 8 * (config.RestCoinTime + config.CoinDuration));
}

TEST_F(Level, ZonesAreTakenInOrderAndClosedByMainNotes)
{
    TestChart chart;
    chart.Straight(12).blankRoads = {{6, 9}, {3, 6}};
    EXPECT_EQ(Flags(chart, &ZoneFlags::isInBlankRoad), "...###.##...");
    EXPECT_EQ(Flags(chart, &ZoneFlags::isFirstNoteInBlankRoad), "...#........");

    chart.characterRoads = {{2, 5}};
    chart.eventList[5].IsMainNote = false;
    EXPECT_EQ(Flags(chart, &ZoneFlags::isInCharacterRoad), "..####......");
    EXPECT_EQ(Flags(chart, &ZoneFlags::isEndNoteInCharacterRoad), "....#.......");
}

TEST_F(Level, TheNoteDurationIsRaisedToTheFloor)
{
    const auto chart = ReadChart(R"({"DurationNote": 0.05, "TilePerSecond": 3, "eventList": [{}]})", 0.1f);
    ASSERT_TRUE(chart);
    EXPECT_FLOAT_EQ(chart->DurationNote, 0.1f);
    EXPECT_FLOAT_EQ(chart->TilePerSecond, 10);
}

// A chart of the tables below, by the name under which a failure is told, with what is expected of it.
template <typename Outcome>
struct ChartCase
{
    const char* Name;
    std::string Text;
    Outcome Expected;
};

// Notes every `gap` seconds, in a chart of `slot` seconds: at 0.4, the sight distance covers 6.4 s.
std::string Evenly(int count, float gap, int spikesAtOnce = 0, float slot = 0.4f)
{
    TestChart chart(slot);
    for (int i = 0; i < count; ++i)
    {
        const float time = static_cast<float>(i) * gap;
        chart.eventList.emplace_back(time, time + 0.1f, false, 0, i, true, TileType::Normal, 1);
    }
    for (int i = 0; i < spikesAtOnce; ++i)
        chart.Spike(1, 0.2f);
    return ToJson<SongMusicDataModel>(chart);
}

TEST_F(Level, ARemoteFloorUnderWhichAChartCrowdsTheRoadIsPassedOverForIt)
{
    struct Durations
    {
        float RemoteFloor;
        float Played;
    };
    const ChartCase<Durations> charts[] = {
        {"a sparse chart under a slow floor", Evenly(5, 10, 0, 0.2f), {2, 2}},
        {"a sparse chart under a floor that keeps its first fish away", Evenly(40, 9, 0, 0.3f), {59, 0.3f}},
        // Played at any of these, a fish would be in sight for under a tenth of a second.
        {"a chart written faster than the built-in floor under a floor of 0.01",
         Evenly(9, 0.4f, 0, 0.01f),
         {0.01f, 0.1f}},
        {"a chart written faster than the built-in floor under a floor of 0", Evenly(9, 0.4f, 0, 0.01f), {0, 0.1f}},
        {"a chart written faster than the built-in floor under a floor of -1", Evenly(9, 0.4f, 0, 0.01f), {-1, 0.1f}},
        {"a chart written faster than the built-in floor under a tiny floor",
         Evenly(9, 0.4f, 0, 0.01f),
         {1e-30f, 0.1f}},
        {"a chart written faster than the built-in floor under no floor", Evenly(9, 0.4f, 0, 0.01f), {NAN, 0.1f}},
        {"a dense chart under a slow floor", Evenly(3000, 0.055f, 0, 0.1f), {59, 0.1f}},
        {"a dense chart under a floor that cannot be meant", Evenly(3000, 0.055f, 0, 0.1f), {1e30f, 0.1f}},
        {"a dense chart written faster than the built-in floor", Evenly(3000, 0.055f, 0, 0.01f), {59, 0.1f}},
    };
    for (const auto& [name, text, durations] : charts)
    {
        const auto [floor, played] = durations;
        const auto chart = ReadChartToPlay(text, floor);
        ASSERT_TRUE(chart) << name << ": " << chart.Error();
        EXPECT_FLOAT_EQ(chart->DurationNote, played) << name;
    }
    EXPECT_FALSE(ReadChartToPlay(Evenly(20, 0.045f, 0, 0.1f), 59));
}

TEST_F(Level, RemoteLimitsThatKeepTheCatFromAFishArePassedOverForTheChart)
{
    const auto ode = FromJson<SongMusicDataModel>(*Use<Resources>().ReadBytes("Music/OdeToJoy.json"));
    ASSERT_TRUE(ode);
    const SongMusicDataModel outermost = TestChart().Notes({-3, 3, 0});
    // The cat meets a fish up to 0.95 to either side, and goes 1.5 to either side with the remote range added.
    const struct
    {
        const char* Name;
        const SongMusicDataModel& Chart;
        Zendrik::RemoteConfigDataModel Remote;
        CatReach Played;
    } cases[] = {
        {"a song out to 1.3 under a range of -1.4", *ode, {.RangeAddToPlayerPos = -1.4f}, {-2.3f, 2.3f}},
        {"a song out to 1.3 under a range of -0.5", *ode, {.RangeAddToPlayerPos = -0.5f}, {-1, 1}},
        {"the outermost lanes under a range of 0", outermost, {.RangeAddToPlayerPos = 0}, {-2.3f, 2.3f}},
        {"the outermost lanes under the other limits", outermost, {.VersionRangeMove = 1}, {-2.2f, 2.2f}},
    };
    for (const auto& [name, chart, remote, played] : cases)
    {
        const CatReach reach = SteeringToPlay(chart, remote).Reach;
        EXPECT_FLOAT_EQ(reach.Left, played.Left) << name;
        EXPECT_FLOAT_EQ(reach.Right, played.Right) << name;
    }
}

// The old drag moves the cat in proportion to the road's speed, a swipe across the screen every three frames.
TEST_F(Level, ARemoteDragUnderWhichAChartCouldNotBeFollowedIsPassedOverForIt)
{
    const auto ode = FromJson<SongMusicDataModel>(*Use<Resources>().ReadBytes("Music/OdeToJoy.json"));
    ASSERT_TRUE(ode);
    // Each fish is met for 0.475 s of this slow road, over which a finger can swipe five times.
    TestChart slowPairs(2);
    for (int i = 0; i < 10; ++i)
    {
        slowPairs.Note(-3, TileType::Normal, 1);
        slowPairs.Note(3, TileType::Normal, 0.15f);
    }
    const struct
    {
        const char* Name;
        const SongMusicDataModel& Chart;
        Zendrik::RemoteConfigDataModel Remote;
        bool IsNewMove;
        float PlayerSpeed;
    } cases[] = {
        {"a song under the old drag", *ode, {.NewMove = 0}, false, 0.88f},
        {"a song under the old drag at a crawl", *ode, {.PlayerSpeed2 = 0.0001f, .NewMove = 0}, true, 0.88f},
        {"a song under the old drag at no speed", *ode, {.PlayerSpeed2 = NAN, .NewMove = 0}, true, 0.88f},
        {"a song under the old drag at a speed past measure",
         *ode,
         {.PlayerSpeed2 = 3e38f, .NewMove = 0},
         false,
         3e38f},
        {"pairs on the outermost lanes 0.15 s apart at 2 s a note under the old drag",
         slowPairs,
         {.NewMove = 0},
         false,
         0.88f},
        {"pairs on the outermost lanes 0.15 s apart at 2 s a note under a slow old drag",
         slowPairs,
         {.PlayerSpeed2 = 0.2f, .NewMove = 0},
         true,
         0.88f},
    };
    for (const auto& [name, chart, remote, isNewMove, speed] : cases)
    {
        const CatSteering steering = SteeringToPlay(chart, remote);
        EXPECT_EQ(steering.IsNewMove, isNewMove) << name;
        EXPECT_FLOAT_EQ(steering.PlayerSpeed, speed) << name;
    }
}

// The road lays spikes in the order of the list, so one listed late would spring up just ahead of the cat.
TEST_F(Level, SpikesListedOutOfOrderAreLaidInTheOrderOfTheirTimes)
{
    const auto chart = ReadChart(R"({"DurationNote": 0.3, "eventList": [{}, {"StartTime": 9, "EndTime": 9}],
        "obstacleList": [{"StartTime": 5, "PosX": 1}, {"StartTime": 2, "PosX": -1}, {"StartTime": 5, "PosX": 2}]})",
                                 0.1f);
    ASSERT_TRUE(chart) << chart.Error();
    const auto& spikes = chart->obstacleList;
    ASSERT_EQ(spikes.size(), 3u);
    EXPECT_EQ(spikes[0].PosX, -1);
    EXPECT_EQ(spikes[1].PosX, 1);
    EXPECT_EQ(spikes[2].PosX, 2);
}

TEST_F(Level, ImpossibleChartsAreRefused)
{
    for (const char* text : {
             "",
             R"({"eventList": [)",
             R"({"DurationNote": 0.3})",
             R"({"DurationNote": 61, "eventList": [{}]})",
             R"({"DurationNote": 1e30, "eventList": [{}]})",
             R"({"DurationNote": 0.3, "eventList": [{}, {"StartTime": 1e30}]})",
             R"({"DurationNote": 0.3, "eventList": [{"StartTime": -1}]})",
             R"({"DurationNote": 0.3, "eventList": [{"PosX": 1e9}]})",
             R"({"DurationNote": 0.3, "eventList": [{"StartTime": 9, "EndTime": 0}]})",
             R"({"DurationNote": 0.3, "eventList": [{}, {"StartTime": 2}, {"StartTime": 1}]})",
             R"({"DurationNote": 0.3, "eventList": [{}], "obstacleList": [{"StartTime": 1e30}]})",
         })
        EXPECT_FALSE(ReadChart(text, 0)) << text;
}

// Times as a person writes them, `gap` apart from `first` on, in a chart whose sight distance covers 1.6 s.
std::string WrittenEvery(double gap, std::initializer_list<double> firsts)
{
    std::string notes;
    for (const double first : firsts)
        for (int i = 0; i < 40; ++i)
            notes += fmt::format(R"({}{{"StartTime": {:.2f}, "EndTime": {:.2f}}})", notes.empty() ? "" : ",",
                                 first + i * gap, first + i * gap);
    return R"({"DurationNote": 0.1, "eventList": [)" + notes + "]}";
}

// Forty notes `gap` apart, at `left` and `right` in turn, those at `right` of the `rightType`.
std::string Alternately(float left, float right, float gap, TileType rightType = TileType::Normal)
{
    TestChart chart(0.1f);
    for (int i = 0; i < 40; ++i)
        chart.Note(i % 2 ? right : left, i % 2 ? rightType : TileType::Normal, gap);
    return ToJson<SongMusicDataModel>(chart);
}

// Two notes on the outermost lanes, `gap` seconds apart from `from` on, each time read to the nearest float.
std::string Crossing(double gap, float slot = 0.1f, double from = 0)
{
    TestChart chart(slot);
    for (const auto& [time, x] : {std::pair(from, -3.0f), std::pair(from + gap, 3.0f)})
        chart.eventList.emplace_back(time, time, false, x, chart.Count(), true, TileType::Normal, 1);
    return ToJson<SongMusicDataModel>(chart);
}

// Three notes, and one more `wait` seconds later.
std::string AfterAWait(float wait)
{
    TestChart chart;
    chart.Notes({0, 0, 0}).Note(0, TileType::Normal, wait);
    return ToJson<SongMusicDataModel>(chart);
}

// Ten notes on x 0 every 0.3 s, and spikes at 1.05 s at each of `spikes`, between the fourth and the fifth.
std::string Walled(std::initializer_list<float> spikes)
{
    TestChart chart;
    chart.Straight(10);
    for (const float x : spikes)
        chart.obstacleList.push_back({1.05f, x});
    return ToJson<SongMusicDataModel>(chart);
}

// Ten notes on x 0 every 0.1 s from 1 s on, and a spike on `x` 10 ms after the run starts, before a finger can move.
std::string SpikedStart(float x)
{
    TestChart chart(0.1f);
    chart.Straight(10).Later(1).SpikeAfterStart(x, 0.01f);
    return ToJson<SongMusicDataModel>(chart);
}

// Notes every half second, and spikes every `spikeGap` seconds for ten seconds, in a chart of 0.01 s slots.
std::string TinySlotWithSpikes(float spikeGap)
{
    TestChart chart(0.01f);
    for (int i = 0; i < 20; ++i)
        chart.Note(0, TileType::Normal, 0.5f);
    for (float time = 0; time < 10; time += spikeGap)
        chart.obstacleList.push_back({time, 2});
    return ToJson<SongMusicDataModel>(chart);
}

TEST_F(Level, ChartsThatNoCatCouldPlayAreRefused)
{
    const ChartCase<bool> charts[] = {
        {"two notes at one instant", Evenly(2, 0), false},
        {"notes 0.045 s apart", Evenly(20, 0.045f), false},
        {"notes 0.055 s apart", Evenly(20, 0.055f), true},
        {"notes written 0.05 s apart, early in a song", WrittenEvery(0.05, {2}), true},
        {"notes written 0.05 s apart, late in a song", WrittenEvery(0.05, {3500}), true},
        {"notes written 0.049 s apart", WrittenEvery(0.049, {2}), false},
        {"45 notes in sight", Evenly(45, 6.3f / 44), false},
        {"44 notes in sight", Evenly(100, 6.3f / 43), true},
        {"17 spikes in sight", Evenly(3, 1, 17), false},
        {"16 spikes in sight", Evenly(3, 1, 16), true},
        // The run plays at no less than the floor, where the sight distance covers 1.6 s.
        {"a tiny written duration under 17 spikes in sight", TinySlotWithSpikes(1.6f / 16.5f), false},
        {"a tiny written duration under 16 spikes in sight", TinySlotWithSpikes(1.6f / 15.5f), true},
        {"notes on the outermost lanes", ToJson<SongMusicDataModel>(TestChart().Notes({-3, 3, 0})), true},
        {"a note slot of a minute", Evenly(20, 0.5f, 0, 60), false},
        {"a first note an hour long", R"({"DurationNote": 0.1, "eventList": [{"StartTime": 2, "EndTime": 3600}]})",
         false},
        // Its first fish comes (FirstRestDistance + 0.1 s of SizeNoteZ) at the road's speed after the start.
        {"a first fish 9.6 s after the start", Evenly(20, 3, 0, 2.5f), true},
        {"a first fish 10.4 s after the start", Evenly(20, 3, 0, 2.7f), false},
        // At 30 frames a second, the cat takes five to cross from one outermost lane to the other, and three from one
        // side of the next lane but one to the other: over the gap, less the step that sees each fish, and more the
        // 24 ms for which the second is met.
        {"the outermost lanes in turn, 0.084 s apart", Alternately(-3, 3, 0.084f), false},
        {"the outermost lanes in turn, 0.18 s apart", Alternately(-3, 3, 0.18f), false},
        {"the outermost lanes in turn, 0.19 s apart", Alternately(-3, 3, 0.19f), true},
        {"-2.5 and 2.5 in turn, 0.05 s apart", Alternately(-2.5f, 2.5f, 0.05f), false},
        {"-2.5 and 2.5 in turn, 0.0501 s apart", Alternately(-2.5f, 2.5f, 0.0501f), false},
        {"-2.5 and 2.5 in turn, 0.115 s apart", Alternately(-2.5f, 2.5f, 0.115f), false},
        {"-2.5 and 2.5 in turn, 0.125 s apart", Alternately(-2.5f, 2.5f, 0.125f), true},
        {"the next lane but one in turn, 0.05 s apart", Alternately(-1, 1, 0.05f), false},
        {"the next lane but one in turn, 0.06 s apart", Alternately(-1, 1, 0.06f), true},
        // Five frames, less the step that sees the first fish, more the time for which the second is met.
        // Late in a song, the second time is read a twentieth of a millisecond early.
        {"one crossing in exactly the frames that it needs", Crossing(5 / 30.0 - 0.95 / 40 + 2 * 0.02), true},
        {"one crossing in exactly the frames that it needs, late in a song",
         Crossing(5 / 30.0 - 0.95 / 40 + 2 * 0.02, 0.1f, 3000), true},
        {"one crossing a hair slower", Crossing(5 / 30.0 - 0.95 / 40 + 2 * 0.02 + 1e-4), true},
        {"one crossing a hair slower, late in a song", Crossing(5 / 30.0 - 0.95 / 40 + 2 * 0.02 + 1e-4, 0.1f, 3000),
         true},
        {"one crossing a frame too quick", Crossing(4 / 30.0 - 0.95 / 40 + 2 * 0.02 + 1e-4), false},
        {"one crossing at 0.05 s", Crossing(0.05), false},
        {"one crossing at 0.05 s at 0.3 s a note, where the second fish is met for 71 ms", Crossing(0.05, 0.3f), false},
        {"one crossing at 0.14 s at 0.3 s a note", Crossing(0.14, 0.3f), true},
        {"a colourful gate, across the road, 0.05 s after the outermost lane",
         Alternately(-3, 3, 0.05f, TileType::ColorFul), true},
        {"a first note that ends before it starts", R"({"DurationNote": 0.1, "eventList": [
            {"StartTime": 3.7, "EndTime": 0, "PosX": 3}, {"StartTime": 4, "EndTime": 4.1}]})",
         false},
        {"a later note that ends before it starts", R"({"DurationNote": 0.1, "eventList": [
            {"StartTime": 0, "EndTime": 0.1}, {"StartTime": 4, "EndTime": 3.9}]})",
         false},
        {"fifty minutes of empty road after the first notes", AfterAWait(3000), false},
        {"nearly ten seconds of empty road between two fish", AfterAWait(9.9f), true},
        {"a wall of spikes across the road", Walled({-2.2f, -1.1f, 0, 1.1f, 2.2f}), false},
        {"spikes that leave the lane of the fish open", Walled({-0.9f, 0.9f}), true},
        {"spikes that leave the road open at its edge", Walled({-2.2f, -1.1f, 0, 1.1f}), true},
        {"a spike on the cat's place before a finger can move", SpikedStart(0), false},
        {"a spike beside the cat before a finger can move", SpikedStart(2), true},
        {"a note beyond the right lane", ToJson<SongMusicDataModel>(TestChart().Notes({0, 3.05f})), false},
        {"a note beyond the left lane", ToJson<SongMusicDataModel>(TestChart().Notes({-3.05f, 0})), false},
        {"a megabyte of spaces", R"({"DurationNote": 0.3, "eventList": [{}])" + std::string(1 << 20, ' ') + "}", false},
    };
    for (const auto& [name, text, isPlayable] : charts)
        EXPECT_EQ(static_cast<bool>(ReadChart(text, 0.1f)), isPlayable) << name;
}

// Before the finger is down the cat stands where the run starts it: the spike there is the cause, not the fish.
TEST_F(Level, ASpikeThatMeetsTheCatBeforeAFingerCanMoveIsNamed)
{
    const auto chart = ReadChart(SpikedStart(0), 0.1f);
    ASSERT_FALSE(chart);
    EXPECT_EQ(chart.Error(), "the cat cannot pass a spike at 0.625 s");
}

// The run goes on past the finish line, over the coin rows and out, with the cat's contacts live.
TEST_F(Level, NoSpikeIsLaidOrWeighedBeyondTheFinishLine)
{
    TestChart chart(0.1f);
    chart.Straight(10);
    const float finish = chart.LastTime() + TF_GameConfig::Instance().RestFinishTime;
    const auto wallAt = [&chart](float time) {
        for (const float x : {-2.2f, -1.1f, 0.0f, 1.1f, 2.2f})
            chart.obstacleList.push_back({time, x});
    };
    wallAt(finish + 0.01f);
    chart.obstacleList.push_back({3000, 0});
    chart.obstacleList.push_back({finish, 2});
    const auto read = ReadChart(ToJson<SongMusicDataModel>(chart), 0.1f);
    ASSERT_TRUE(read) << read.Error();
    ASSERT_EQ(read->obstacleList.size(), 1u);
    EXPECT_EQ(read->obstacleList[0].PosX, 2);

    chart.obstacleList.clear();
    wallAt(finish);
    EXPECT_FALSE(ReadChart(ToJson<SongMusicDataModel>(chart), 0.1f));
}

// What the song builder lays for every score at every difficulty, in `folder`.
void BuildEveryChart(const std::string& folder)
{
    const std::string script =
        std::filesystem::canonical(Use<Resources>().StorageFolder()).parent_path() / "tools/songs/charts.py";
    const char* arguments[] = {"/usr/bin/python3", "-B", script.c_str(), folder.c_str(), nullptr};
    pid_t process = 0;
    ASSERT_EQ(posix_spawn(&process, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(process, &status, 0), process);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// At the floor that ships, and under one so slow that each is played at its own pace.
TEST_F(Level, EveryChartOfTheCatalogueAndOfTheSongBuilderIsPlayable)
{
    const auto& resources = Use<Resources>();
    std::vector<std::string> texts;
    for (const std::string& name : resources.List("Music", ".json"))
        texts.push_back(*resources.ReadBytes("Music/" + name + ".json"));
    const auto readAll = [&texts](const std::string& folder) {
        const FileSystem files(folder);
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".json")
                texts.push_back(*files.Read(entry.path().filename().string()));
    };
    readAll(resources.StorageFolder() + "/Music");
    ASSERT_GE(texts.size(), 20u);
    ASSERT_NO_FATAL_FAILURE(BuildEveryChart(m_folder.Path()));
    readAll(m_folder.Path());
    ASSERT_GE(texts.size(), 100u);

    for (const std::string& text : texts)
    {
        const auto shipped = ReadChart(text, 0.1f);
        ASSERT_TRUE(shipped) << text.substr(0, 60) << ": " << shipped.Error();
        const auto slowed = ReadChartToPlay(text, 59);
        ASSERT_TRUE(slowed) << text.substr(0, 60);
        EXPECT_EQ(slowed->DurationNote, shipped->DurationNote) << text.substr(0, 60);
    }
}

// Each song of the package and of the storage server, its chart read as the run reads it and its audio decoded.
TEST_F(Level, EveryChartOfTheCatalogueEndsWithinItsAudio)
{
    const auto& resources = Use<Resources>();
    const FileSystem stored(resources.StorageFolder());
    std::map<std::string, std::function<std::string(const char*)>> songs; // a song's file of each extension
    for (const std::string& name : resources.List("Music", ".json"))
        songs[name] = [&resources, name](const char* extension) {
            return *resources.ReadBytes("Music/" + name + extension);
        };
    for (const auto& entry : std::filesystem::directory_iterator(resources.StorageFolder() + "/Music"))
        if (const std::string name = entry.path().stem().string(); entry.path().extension() == ".json")
            songs[name] = [&stored, name](const char* extension) { return *stored.Read("Music/" + name + extension); };
    ASSERT_EQ(songs.size(), 20u);

    for (const auto& [name, read] : songs)
    {
        const auto chart = ReadChart(read(".json"), 0.1f);
        const auto samples = DecodeVorbis(read(".ogg"));
        ASSERT_TRUE(chart && samples) << name;
        const Result<> heard = CheckWithinAudio(*chart, samples->Length());
        EXPECT_TRUE(heard) << name << ": " << heard.Error();
    }
}

// A last note written on the audio's very end is played; one later than a note slot after it would not be heard.
TEST_F(Level, AChartIsRefusedForANoteAfterTheEndOfItsAudio)
{
    constexpr double AUDIO = 78; // seconds
    const struct
    {
        float LastNote;
        bool IsHeard;
    } cases[] = {{1, true}, {78, true}, {78.39f, true}, {78.41f, false}, {3000, false}};
    for (const auto& [lastNote, isHeard] : cases)
    {
        TestChart chart;
        chart.Note(0);
        chart.Note(0, TileType::Normal, lastNote);
        EXPECT_EQ(static_cast<bool>(CheckWithinAudio(chart, AUDIO)), isHeard) << lastNote;
    }
}

TEST_F(Level, StarsComeAtThirdsOfTheSong)
{
    using Table = SpeedGameController::StarTable;
    EXPECT_EQ(SpeedGameController::StarRecordsFor(100), (Table{33, 67, 100, 132, 200, 300, 10'000'000}));
    EXPECT_EQ(SpeedGameController::StarRecordsFor(8), (Table{3, 6, 8, 8, 16, 24, 800'000}));
}

TEST_F(Level, LanesAreClampedAndTiesGoToTheLeft)
{
    auto& lanes = MapEditor::TF_LevelEditorConfig::Instance();
    EXPECT_EQ(lanes.AllLanePosX(), (std::vector<float>{-3, -2, -1, 0, 1, 2, 3}));
    EXPECT_EQ(lanes.LanePosX(40), 3);
    EXPECT_EQ(lanes.LaneWidth(), 6);
    EXPECT_EQ(lanes.ClosestIndexLane({-2.5f, 0, 0}), 0);
}
} // namespace
