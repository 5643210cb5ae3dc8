/*
 * Checks a run's level against its chart in two passes, and a mismatch in either ends the process
 * through Fail. ExpectLevelOf compares the finished level data as a whole; RoadWatch then compares
 * fish one by one as they turn up in the road's list. Both turn time gaps into distances at one
 * speed, so the level may start at any offset. RoadWatch carries its count and the last position
 * from look to look, so it has to see the fish in the order in which they are laid.
 */
#include "tests/Fuzz/ExpectLevel.h"

#include "game/MainGame/Level/ChartReader.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Notes/NoteColorful.h"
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
// Within what single precision makes of distances of that size along the road, in whatever order they were summed.
bool IsNear(double found, double expected, double size)
{
    // The tolerance grows with `size` but not below that of one unit: 0.005 at 500 units, 0.00001
    // at 0.2. A NaN in `found` fails the comparison, and so counts as not near.
    return std::abs(found - expected) <= 1e-5 * std::max(1.0, std::abs(size));
}

const LevelDataModel& LevelOnRoad()
{
    const PoolContainer* road = PoolContainer::Instance.Get();
    const LevelDataModel* level = road ? road->Level() : nullptr;
    if (!level)
        Fail("the run has no road to spawn the level on");
    // Reached only with a level, since Fail does not return.
    return *level;
}

// What lies at `z` is as far along the road from what lies at `fromZ` as the road runs in `seconds` at `speed`.
void ExpectApart(float z, float fromZ, double seconds, double speed, std::string_view what)
{
    // The tolerance comes from the positions, not from the gap, because rounding grows with
    // distance: fish at 1000 and 1010 may be 0.0101 off, though they lie only 10 apart.
    if (!IsNear(double{z} - fromZ, seconds * speed, std::max(std::abs(z), std::abs(fromZ))))
        Fail(fmt::format("{} lies {} units on, in place of {} s at the road's {} units a second", what,
                         double{z} - fromZ, seconds, speed));
}

double Gap(const EventNoteData& earlier, float laterTime)
{
    return double{laterTime} - earlier.StartTime;
}

const char* KindName(bool isGate, bool isShown)
{
    return isGate ? "a colourful gate" : isShown ? "a fish" : "a fish that shows nothing";
}
} // namespace

void ExpectLevelOf(const SongMusicDataModel& chart)
{
    const TF_GameConfig& config = TF_GameConfig::Instance();
    // A note slot of road goes by in each note duration.
    const float pace = config.SizeNoteZ / chart.DurationNote;
    // With slots of 5 units and notes of 0.25 s, the pace is 20 units a second. The distances
    // below are all measured by it, so it is checked first.
    if (!IsNear(SpeedGameController::CurrentRunSpeed, pace, pace))
        Fail(fmt::format("the run goes at {} in place of {} units a second", SpeedGameController::CurrentRunSpeed,
                         pace));

    const LevelDataModel& level = LevelOnRoad();
    // The loop indexes both lists with one `i`, so their sizes have to agree before it starts.
    if (level.ListTilesData.size() != chart.eventList.size())
        Fail(fmt::format("the level has {} fish for {} notes", level.ListTilesData.size(), chart.eventList.size()));
    for (std::size_t i = 0; i < chart.eventList.size(); ++i)
    {
        const EventNoteData& note = chart.eventList[i];
        const TileData& fish = level.ListTilesData[i];
        // Compared exactly, as time and side should come from the chart unaltered; only positions
        // along the road are computed and need a tolerance.
        if (fish.startTime != note.StartTime || fish.posX != note.PosX)
            Fail(fmt::format("fish {} is of the note at {} s, x {}, in place of {} s, x {}", i, fish.startTime,
                             fish.posX, note.StartTime, note.PosX));
        if (i > 0)
            ExpectApart(fish.posZOrigin(), level.ListTilesData[i - 1].posZOrigin(),
                        Gap(chart.eventList[i - 1], note.StartTime), pace, fmt::format("fish {}", i));
    }

    if (level.ListObstacleData.size() != chart.obstacleList.size())
        Fail(fmt::format("the level has {} spikes for {} in the chart", level.ListObstacleData.size(),
                         chart.obstacleList.size()));
    // Needs a chart with at least one note, as do the `front` and `back` calls below.
    const TileData& first = level.ListTilesData.front();
    for (std::size_t i = 0; i < chart.obstacleList.size(); ++i)
    {
        const EventObstacleData& spike = chart.obstacleList[i];
        if (level.ListObstacleData[i].posX != spike.PosX)
            Fail(fmt::format("spike {} is at x {} in place of {}", i, level.ListObstacleData[i].posX, spike.PosX));
        // Measured from the first fish and not from the spike before, so errors do not add up. At
        // 20 units a second, a spike at 3.5 s lies 30 units beyond a first note at 2 s; one before
        // that note gives a negative gap and distance alike.
        ExpectApart(level.ListObstacleData[i].posZOrigin(), first.posZOrigin(),
                    Gap(chart.eventList.front(), spike.StartTime), pace,
                    fmt::format("spike {}, from the first fish,", i));
    }
    ExpectApart(level.FinishLinePosZ, level.ListTilesData.back().posZOrigin(), config.RestFinishTime, pace,
                "the finish line, from the last fish,");
}

// Keeps a reference, so the chart must outlive the watch. The speed is read once, so the run's
// speed must be set by now.
RoadWatch::RoadWatch(const SongMusicDataModel& chart) : m_chart(chart), m_speed(SpeedGameController::CurrentRunSpeed) {}

void RoadWatch::Look()
{
    const PoolContainer* road = PoolContainer::Instance.Get();
    if (!road || !road->Level())
        return; // the run is over
    std::vector<const NoteFish*> onRoad;
    for (const Engine::Handle<NoteFish>& fish : road->listFishes)
    {
        // A fish is known by its address, so one that stays on the road is checked only at the
        // look that first finds it.
        if (std::ranges::find(m_onRoad, fish.Get()) == m_onRoad.end())
            ExpectLaid(*fish);
        onRoad.push_back(fish.Get());
    }
    // Replaced, not added to: an object that left the road and is laid again counts as new,
    // provided that a look fell in between.
    m_onRoad = std::move(onRoad);
}

void RoadWatch::ExpectLaid(const NoteFish& fish)
{
    const TF_GameConfig& config = TF_GameConfig::Instance();
    // Each endless round lays the chart again.
    const std::size_t index = m_laid % m_chart.eventList.size();
    const EventNoteData& note = m_chart.eventList[index];
    const std::string what = fmt::format("the fish of note {}, at {} s,", index, note.StartTime);

    // The zones are the loader's to find, but only where the chart begins one.
    const bool isWayIn = LevelOnRoad().ListTilesData[index].isFirstNoteInBlankRoad;
    // Checked one way only: a zone that the chart begins here but the loader passed over is no
    // failure.
    if (isWayIn && std::ranges::none_of(m_chart.blankRoads, [&](const MapEditor::BlankRoadEditorData& zone) {
            return zone.IndexNoteStart == note.IndexNote;
        }))
        Fail(what + " is taken for the way into a blank road that the chart does not begin there");

    const bool isGate = note.TileType == TileType::ColorFul;
    const bool isGateLaid = dynamic_cast<const NoteColorful*>(&fish) != nullptr;
    // A plain fish must show its view exactly when it is not a way in, so equal flags are the
    // mismatch. For a gate the view is not tested.
    if (isGate != isGateLaid || (!isGate && isWayIn == fish.objView->IsActiveSelf()))
        Fail(fmt::format("{} is laid as {} in place of {}", what, KindName(isGateLaid, fish.objView->IsActiveSelf()),
                         KindName(isGate, !isWayIn)));

    const Engine::Vec3 place = fish.Trans().Local.Position;
    const float side = isGate || isWayIn ? 0 : note.PosX;
    // A fish that moves sideways may have left its note's side once it is this near, so its x is
    // then not held against it.
    const bool mayHaveSwung =
        note.shortNoteType == TypeShortNote::MoveHor && fish.Trans().WorldPosition().z <= config.distanceStarMove;
    if (place.x != side && !mayHaveSwung)
        Fail(fmt::format("{} lies at x {} in place of {}", what, place.x, side));

    if (m_laid == 0)
    {
        const float ahead = fish.Trans().WorldPosition().z;
        // The first fish has none before it to measure from, so only its range is checked. The
        // negated form makes a NaN fail too.
        if (!(ahead > 0 && ahead <= LONGEST_LEAD_IN * m_speed * (1 + 1e-5f)))
            Fail(fmt::format("{} lies {} units ahead of the cat, which is not within {} s of its road", what, ahead,
                             LONGEST_LEAD_IN));
    }
    else if (index > 0)
        ExpectApart(place.z, m_lastZ, Gap(m_chart.eventList[index - 1], note.StartTime), m_speed, what);
    // Kept for the first fish of a later round as well, though its own gap goes unchecked: the
    // chart gives no time between its last note and its first one laid again.
    m_lastZ = place.z;
    ++m_laid;
}
} // namespace Fuzz
