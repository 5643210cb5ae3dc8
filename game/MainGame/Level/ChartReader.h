// Reads a chart, which comes from outside the game, and refuses one that could not be played.
#pragma once

#include "engine/Core/Result.h"
#include "framework/GameData/SongMusicDataModel.h"
#include "game/MainGame/Cat/CatReach.h"

#include <limits>

namespace Zendrik::Tunefurs
{
// The catalogue's closest notes are 0.109 s apart, and its busiest stretch of road as long as the sight distance holds
// 22 notes and 7 spikes. A chart beyond these bounds is refused: closer notes could not be taken one by one, nor come
// into sight one a step, and more of them would make each step of the run heavier than a real song's.
inline constexpr float SHORTEST_NOTE_GAP = 0.05f; // seconds
inline constexpr int MOST_NOTES_IN_SIGHT = 44;
inline constexpr int MOST_SPIKES_IN_SIGHT = 16;

// The player presses start and waits for the first fish, which every song of the catalogue brings within about 2 s
// (the road before the first note, at the song's speed, and the first note's own length). Left longer on an empty
// road, a player would take the game for stuck, and so between two fish too, where the catalogue leaves 1.9 s at most.
inline constexpr float LONGEST_LEAD_IN = 10; // seconds

// The longest song that is read, in seconds. Its times are read in single precision, which below 4096 s is 2^-12 s
// coarse: notes written the shortest gap apart may be read as close as CLOSEST_NOTES_READ, and the frames between two
// times are counted with that allowed for.
inline constexpr float LONGEST_SONG = 3600;
inline constexpr double TIME_PRECISION = 1.0 / 4096; // seconds
static_assert(LONGEST_SONG < (1 << std::numeric_limits<float>::digits) * TIME_PRECISION,
              "the precision of the times that CLOSEST_NOTES_READ and the count of frames in a stretch allow for");
inline constexpr float CLOSEST_NOTES_READ = SHORTEST_NOTE_GAP - static_cast<float>(TIME_PRECISION);

// The note duration is raised to `minDuration`, and to no less than the floor that ships, under which a fish would
// be in sight too briefly to be noticed. A chart is refused when a cat steered as the game ships could not meet
// every fish and pass every spike.
Result<SongMusicDataModel> ReadChart(std::string_view text, float minDuration);

// As the run reads it. A remote minimum under which the chart would be refused is passed over for the built-in one:
// the chart is not damaged, and a refusal would delete it.
Result<SongMusicDataModel> ReadChartToPlay(std::string_view text, float remoteMinimum);

// The limits and the drag of the remote values, or those that ship where under the remote ones the cat could not meet
// every fish and pass every spike of the chart, which is not damaged for that.
CatSteering SteeringToPlay(const SongMusicDataModel& chart, const RemoteConfigDataModel& remote);

// A last note may be written on the audio's very last beat, and be read a little after the decoded end, once the
// encoder has rounded the audio's length. One note slot, the catalogue's longest, allows for that; a note later still
// would be played in silence.
inline constexpr float LATEST_NOTE_AFTER_AUDIO = 0.4f; // seconds

// Refuses a chart with a note that starts after its audio, `audioLength` seconds once decoded, has ended: the two do
// not belong together, and either may be the damaged one.
Result<> CheckWithinAudio(const SongMusicDataModel& chart, double audioLength);
} // namespace Zendrik::Tunefurs
