#include "tests/Fuzz/ExpectLevel.h"

#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "tests/Fuzz/FuzzGame.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Fuzz
{
using namespace Zendrik::Tunefurs;

namespace
{
// A distance in single precision, within what the order of its sums could change.
void ExpectDistance(float found, float expected, std::string_view what)
{
    if (std::abs(found - expected) > 1e-5f * std::max(1.0f, std::abs(expected)))
        Fail(fmt::format("{} is at {} in place of {}", what, found, expected));
}
} // namespace

void ExpectLevelOf(const SongMusicDataModel& chart)
{
    const TF_GameConfig& config = TF_GameConfig::Instance();
    const float speed = chart.TilePerSecond * config.SizeNoteZ;
    if (SpeedGameController::CurrentRunSpeed != speed)
        Fail(fmt::format("the run goes at {} in place of {} units a second", SpeedGameController::CurrentRunSpeed,
                         speed));
    // The first note lies a rest and its own length down the road; the others follow at the speed of the run.
    const EventNoteData& first = chart.eventList.front();
    const float firstDistance = config.FirstRestDistance + first.Duration() * config.SizeNoteZ;
    const auto distanceAt = [&](float time) { return firstDistance + (time - first.StartTime) * speed; };

    const PoolContainer* road = PoolContainer::Instance.Get();
    const LevelDataModel* level = road ? road->Level() : nullptr;
    if (!level)
        Fail("the run has no road to spawn the level on");
    if (level->ListTilesData.size() != chart.eventList.size())
        Fail(fmt::format("the level has {} fish for {} notes", level->ListTilesData.size(), chart.eventList.size()));
    for (std::size_t i = 0; i < chart.eventList.size(); ++i)
    {
        const EventNoteData& note = chart.eventList[i];
        const TileData& fish = level->ListTilesData[i];
        if (fish.startTime != note.StartTime || fish.posX != note.PosX)
            Fail(fmt::format("fish {} is of the note at {} s, x {}, in place of {} s, x {}", i, fish.startTime,
                             fish.posX, note.StartTime, note.PosX));
        ExpectDistance(fish.posZOrigin(), distanceAt(note.StartTime), fmt::format("fish {}", i));
    }
    if (level->ListObstacleData.size() != chart.obstacleList.size())
        Fail(fmt::format("the level has {} spikes for {} in the chart", level->ListObstacleData.size(),
                         chart.obstacleList.size()));
    for (std::size_t i = 0; i < chart.obstacleList.size(); ++i)
    {
        const BaseTileData& spike = level->ListObstacleData[i];
        if (spike.posX != chart.obstacleList[i].PosX)
            Fail(fmt::format("spike {} is at x {} in place of {}", i, spike.posX, chart.obstacleList[i].PosX));
        ExpectDistance(spike.posZOrigin(), distanceAt(chart.obstacleList[i].StartTime), fmt::format("spike {}", i));
    }
    ExpectDistance(level->FinishLinePosZ, distanceAt(chart.eventList.back().StartTime + config.RestFinishTime),
                   "the finish line");
}
} // namespace Fuzz
