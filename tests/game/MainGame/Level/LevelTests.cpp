#include "game/MainGame/Level/ChartReader.h"
#include "game/MainGame/Level/LevelLoader.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Level/TF_LevelEditorConfig.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestChart.h"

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

TEST_F(Level, ImpossibleChartsAreRefused)
{
    for (const char* text : {
             "",
             R"({"eventList": [)",
             R"({"DurationNote": 0.3})",
             R"({"eventList": [{}]})",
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
