// The level of a run against the chart that it was built from, as the road lays a chart out: one fish for each note
// and one spike for each of the chart's, at the distance of its time, and the finish line a rest after the last note.
#pragma once

#include "framework/GameData/SongMusicDataModel.h"

namespace Fuzz
{
// Aborts, as Fail does, when the level that the road spawns from is not that of `chart`.
void ExpectLevelOf(const SongMusicDataModel& chart);
} // namespace Fuzz
