#include "game/MainGame/Level/ChartReader.h"

#include "engine/Storage/Json.h"
#include "game/MainGame/Level/LevelLoader.h"

#include <algorithm>

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float SHORTEST_SLOT = 0.01f; // seconds
constexpr float LONGEST_SLOT = 60;
constexpr float LONGEST_SONG = 3600;
constexpr float FURTHEST_SIDEWAYS = 100;

// False for not-a-number too.
bool IsBetween(float value, float low, float high)
{
    return value >= low && value <= high;
}

bool IsPossiblePlace(float time, float x)
{
    return IsBetween(time, 0, LONGEST_SONG) && IsBetween(x, -FURTHEST_SIDEWAYS, FURTHEST_SIDEWAYS);
}

bool IsPossibleNote(const EventNoteData& note)
{
    return IsPossiblePlace(note.StartTime, note.PosX) && IsBetween(note.EndTime, 0, LONGEST_SONG);
}

bool IsPossibleSpike(const EventObstacleData& spike)
{
    return IsPossiblePlace(spike.StartTime, spike.PosX);
}

Result<> CheckPlayable(const SongMusicDataModel& chart)
{
    if (chart.eventList.empty())
        return Failure{"it has no notes"};
    if (!IsBetween(chart.DurationNote, SHORTEST_SLOT, LONGEST_SLOT))
        return Failure{"its note duration is impossible"};
    if (!std::ranges::all_of(chart.eventList, IsPossibleNote) ||
        !std::ranges::all_of(chart.obstacleList, IsPossibleSpike))
        return Failure{"it holds an impossible time or position"};
    if (!std::ranges::is_sorted(chart.eventList, {}, &EventNoteData::StartTime))
        return Failure{"its notes are out of order"};
    if (LevelLoader::CalculateStartNotePositionZ(chart.eventList.front()) <= 0)
        return Failure{"its first note would lie behind the cat"};
    return {};
}
} // namespace

Result<SongMusicDataModel> ReadChart(std::string_view text, float minDuration)
{
    Result<SongMusicDataModel> chart = FromJson<SongMusicDataModel>(text);
    if (!chart)
        return chart;
    chart->DurationNote = std::max(chart->DurationNote, minDuration);
    if (const Result<> playable = CheckPlayable(*chart); !playable)
        return Failure{playable.Error()};
    chart->TilePerSecond = 1 / chart->DurationNote;
    return chart;
}
} // namespace Zendrik::Tunefurs
