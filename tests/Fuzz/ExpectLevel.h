// The level of a run, and the fish that the road lays of it, against the chart that it was built from, by what a
// player sees rather than by the loader's formulas: a fish of its kind for each note, on the note's side; two fish as
// far apart as the road runs between their times, and so each spike; a colourful gate and the way into a blank road
// in the middle; and the finish line a rest after the last note.
#pragma once

#include "framework/GameData/SongMusicDataModel.h"

#include <vector>

namespace Zendrik::Tunefurs
{
class NoteFish;
}

namespace Fuzz
{
// Aborts, as Fail does, when the level that the road spawns from is not that of `chart`.
void ExpectLevelOf(const SongMusicDataModel& chart);

// The fish on the road, looked at from the moment the level is ready, in the order in which they are laid.
class RoadWatch
{
public:
    explicit RoadWatch(const SongMusicDataModel& chart);

    // Aborts, as Fail does, when a fish that has come on the road since the last look is not as the chart has it.
    void Look();

private:
    void ExpectLaid(const Zendrik::Tunefurs::NoteFish& fish);

    const SongMusicDataModel& m_chart;
    float m_speed;                                            // of the road as the run starts, units a second
    std::vector<const Zendrik::Tunefurs::NoteFish*> m_onRoad; // at the last look
    std::size_t m_laid = 0;                                   // in every round so far
    float m_lastZ = 0;                                        // of the last fish laid
};
} // namespace Fuzz
