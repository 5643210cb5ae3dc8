#include "game/MainGame/Level/ChartReader.h"

#include "engine/Core/Log.h"
#include "engine/Storage/Json.h"
#include "framework/GameConfig/RemoteConfigDataModel.h"
#include "game/MainGame/Level/Following.h"
#include "game/MainGame/Level/LevelLoader.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Level/TF_LevelEditorConfig.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float LONGEST_SLOT = 60; // seconds
constexpr float FURTHEST_SIDEWAYS = 100;

// The floor on the note duration that ships, under which no chart is played, whatever the remote one says.
float BuiltInMinDuration()
{
    static const float minimum = RemoteConfigDataModel().Gameplay_MinDuration;
    return minimum;
}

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
    return IsPossiblePlace(note.StartTime, note.PosX) && IsBetween(note.EndTime, note.StartTime, LONGEST_SONG);
}

bool IsPossibleSpike(const EventObstacleData& spike)
{
    return IsPossiblePlace(spike.StartTime, spike.PosX);
}

// The cat reaches far enough for a note on the outermost lane to meet it, but no further.
bool IsWithinLanes(const EventNoteData& note)
{
    const auto& lanes = MapEditor::TF_LevelEditorConfig::Instance();
    return IsBetween(note.PosX, lanes.LeftLanePoxX(), lanes.RightLanePosX());
}

// Each time is read to the nearest value in single precision, so notes written the shortest gap apart may be read as
// closer by up to one step of that precision.
bool AreApart(const EventNoteData& earlier, const EventNoteData& later)
{
    const double precision = std::nextafter(later.StartTime, LONGEST_SONG * 2) - later.StartTime;
    return double{later.StartTime} - earlier.StartTime >= SHORTEST_NOTE_GAP - precision;
}

// The most of the ascending times that lie within less than `span` of one another.
std::ptrdiff_t MostWithin(const std::vector<float>& times, float span)
{
    std::ptrdiff_t most = 0;
    for (auto first = times.begin(), last = times.begin(); last != times.end(); ++last)
    {
        while (*last - *first >= span)
            ++first;
        most = std::max(most, last - first + 1);
    }
    return most;
}

// At the note duration that the run plays.
Result<> CheckCrowding(const SongMusicDataModel& chart)
{
    const TF_GameConfig& config = TF_GameConfig::Instance();
    const float secondsInSight = config.SightDistance / config.SizeNoteZ * chart.DurationNote;

    std::vector<float> times;
    std::ranges::transform(chart.eventList, std::back_inserter(times), &EventNoteData::StartTime);
    if (MostWithin(times, secondsInSight) > MOST_NOTES_IN_SIGHT)
        return Failure{"it crowds more notes into sight than a step can hold"};

    times.clear();
    std::ranges::transform(chart.obstacleList, std::back_inserter(times), &EventObstacleData::StartTime);
    std::ranges::sort(times);
    if (MostWithin(times, secondsInSight) > MOST_SPIKES_IN_SIGHT)
        return Failure{"it crowds more spikes into sight than a step can hold"};
    return {};
}

bool IsLongWait(const EventNoteData& earlier, const EventNoteData& later)
{
    return double{later.StartTime} - earlier.StartTime > LONGEST_LEAD_IN;
}

Result<> CheckWellFormed(const SongMusicDataModel& chart)
{
    if (chart.eventList.empty())
        return Failure{"it has no notes"};
    // The duration has been raised to the floor that ships, unless it is not a number, which this refuses too.
    if (!(chart.DurationNote <= LONGEST_SLOT))
        return Failure{"its note duration is impossible"};
    if (!std::ranges::all_of(chart.eventList, IsPossibleNote) ||
        !std::ranges::all_of(chart.obstacleList, IsPossibleSpike))
        return Failure{"it holds an impossible time or position, or a note that ends before it starts"};
    if (!std::ranges::all_of(chart.eventList, IsWithinLanes))
        return Failure{"it has a note beyond every lane, out of the cat's reach"};
    if (!std::ranges::is_sorted(chart.eventList, {}, &EventNoteData::StartTime))
        return Failure{"its notes are out of order"};
    if (std::ranges::adjacent_find(chart.eventList, std::not_fn(AreApart)) != chart.eventList.end())
        return Failure{"its notes are closer together than a cat can take them"};
    if (LevelLoader::CalculateStartNotePositionZ(chart.eventList.front()) <= 0)
        return Failure{"its first note would lie behind the cat"};
    if (!(LeadIn(chart) <= LONGEST_LEAD_IN))
        return Failure{"its first fish would be too long in coming"};
    if (std::ranges::adjacent_find(chart.eventList, IsLongWait) != chart.eventList.end())
        return Failure{"it leaves the road empty too long between two fish"};
    return {};
}

// The road lays spikes in turn as they come into sight: one listed late would appear just ahead of the cat. It lays
// none past the finish line, where the run goes on over the coin rows and the run-out with the cat's contacts live,
// and a spike would end a song already won: so the last spike that can meet the cat is met at the finish line, and
// none beyond it is weighed.
void LaySpikes(SongMusicDataModel& chart)
{
    std::ranges::stable_sort(chart.obstacleList, {}, &EventObstacleData::StartTime);
    const auto beyond =
        std::ranges::upper_bound(chart.obstacleList, LevelLoader::FinishTime(chart), {}, &EventObstacleData::StartTime);
    chart.obstacleList.erase(beyond, chart.obstacleList.end());
}

// Lays the spikes of a well-formed chart, and refuses one that crowds the road or that could not be followed.
Result<> MakePlayable(SongMusicDataModel& chart)
{
    if (const Result<> formed = CheckWellFormed(chart); !formed)
        return formed;
    LaySpikes(chart);
    // Before the follow, which weighs together the spikes that pass at once.
    if (const Result<> crowding = CheckCrowding(chart); !crowding)
        return crowding;
    return CheckFollowable(chart, SteeringFor(RemoteConfigDataModel()));
}
} // namespace

Result<SongMusicDataModel> ReadChart(std::string_view text, float minDuration)
{
    if (text.size() > SongMusicDataModel::LARGEST_FILE)
        return Failure{"it is far larger than any song"};
    Result<SongMusicDataModel> chart = FromJson<SongMusicDataModel>(text);
    if (!chart)
        return chart;
    // std::max keeps the first value unless a later one compares greater, which no comparison with not-a-number
    // does: a chart's duration that is not a number stays so and is refused below, and a floor that is not a number
    // is passed over.
    chart->DurationNote = std::max({chart->DurationNote, minDuration, BuiltInMinDuration()});
    if (const Result<> playable = MakePlayable(*chart); !playable)
        return Failure{playable.Error()};
    chart->TilePerSecond = 1 / chart->DurationNote;
    return chart;
}

Result<SongMusicDataModel> ReadChartToPlay(std::string_view text, float remoteMinimum)
{
    Result<SongMusicDataModel> chart = ReadChart(text, remoteMinimum);
    if (chart || !(remoteMinimum > BuiltInMinDuration()))
        return chart;
    chart = ReadChart(text, BuiltInMinDuration());
    if (chart)
        Log::Warning(fmt::format("The remote minimum note duration {} does not suit this chart", remoteMinimum));
    return chart;
}

CatSteering SteeringToPlay(const SongMusicDataModel& chart, const RemoteConfigDataModel& remote)
{
    const CatSteering remoteSteering = SteeringFor(remote);
    if (CheckFollowable(chart, remoteSteering))
        return remoteSteering;
    Log::Warning(
        fmt::format("The remote steering of the cat (limits {} to {}, drag {}, speed {}) does not suit this chart",
                    remoteSteering.Reach.Left, remoteSteering.Reach.Right, remote.NewMove, remote.PlayerSpeed2));
    return SteeringFor(RemoteConfigDataModel());
}

Result<> CheckWithinAudio(const SongMusicDataModel& chart, double audioLength)
{
    if (chart.eventList.empty())
        return {};
    const float last = chart.eventList.back().StartTime; // the notes of a chart that is read are in order
    if (!(last <= audioLength + LATEST_NOTE_AFTER_AUDIO))
        return Failure{
            fmt::format("its notes go on to {:.3f} s, after its audio has ended at {:.3f} s", last, audioLength)};
    return {};
}
} // namespace Zendrik::Tunefurs
