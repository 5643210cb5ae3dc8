// Turns the loaded song's chart into a level, fixes the speed of the run and hands the level to the referee.
#pragma once

#include "engine/Core/ClassWide.h"
#include "engine/Core/Result.h"
#include "engine/Scene/Component.h"
#include "game/MainGame/Level/LevelDataModel.h"

namespace Zendrik::Tunefurs
{
class TF_GamePlay;

class LevelLoader final : public Component
{
public:
    using Zones = std::vector<MapEditor::BlankRoadEditorData>;

    static inline float& firstNoteStartTime = ClassWide(0.0f);
    static inline float& startNotePositionZ = ClassWide(0.0f);

    Handle<TF_GamePlay> gamePlay;

    // A chart that cannot become a level changes nothing, but for the audio that its notes outlast: that is dropped.
    Result<> LoadLevel();

    // Lays a playable chart out at the current speed.
    static LevelDataModel BuildLevel(const SongMusicDataModel& chart);

    // The zones that each note of the chart lies in, in chart order.
    static std::vector<ZoneFlags> ZonesOfNotes(const SongMusicDataModel& chart);

    // The chart's time at which the cat crosses the finish line of a playable chart. The run goes on beyond it, over
    // the coin rows, until the result.
    static float FinishTime(const SongMusicDataModel& chart);

    // At the speed of the moment, and without the offset of an endless round.
    static float CalculateNotePositionZ(float startTime);
    static float CalculateStartNotePositionZ(const EventNoteData& firstNote);
    static float ConvertTilePerSec2Speed(float tilesPerSecond);

    // The first of the zones is the current one. CheckInBlankRoad takes it out at the note that closes it.
    static bool IsFirstNoteInBlankRoad(const Zones& blankRoads, const EventNoteData& eventNote);
    static bool IsEndNoteInBlankRoad(const Zones& blankRoads, const EventNoteData& eventNote);
    static bool CheckInBlankRoad(Zones& blankRoads, const EventNoteData& eventNote, bool& isInBlankRoad);
};
} // namespace Zendrik::Tunefurs
