/*
 * Turns the song's chart text into tiles, spikes, a finish line and coin rows, each placed by its
 * time. LoadLevel checks the chart first and sets the run speed before it calls BuildLevel, which
 * then sets two class-wide anchors, the first note's time and its distance. CalculateNotePositionZ
 * reckons from that speed and those anchors, so all three must be current when it is called. Zones
 * are matched to notes in one forward walk that uses up sorted copies of the zone lists.
 */
#include "game/MainGame/Level/LevelLoader.h"

#include "framework/Manager/GameManager.h"
#include "framework/Sound/SoundManager.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Cat/CatMovementController.h"
#include "game/MainGame/Level/ChartReader.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "game/MainGame/Run/TF_GamePlay.h"

namespace Zendrik::Tunefurs
{
namespace
{
// Takes the list by value, so that the chart keeps its own order while the walk over the notes
// erases zones from the copy.
LevelLoader::Zones Sorted(LevelLoader::Zones zones)
{
    std::ranges::stable_sort(zones, {}, &MapEditor::BlankRoadEditorData::IndexNoteStart);
    return zones;
}

std::vector<TileData> LayNotes(const SongMusicDataModel& chart)
{
    // Holds one entry for each note, in the same order, so one index serves both lists.
    const std::vector<ZoneFlags> zones = LevelLoader::ZonesOfNotes(chart);
    std::vector<TileData> tiles;
    for (std::size_t i = 0; i < zones.size(); ++i)
    {
        const EventNoteData& note = chart.eventList[i];
        tiles.emplace_back(note, LevelLoader::CalculateNotePositionZ(note.StartTime), zones[i]);
    }
    return tiles;
}
} // namespace

Result<> LevelLoader::LoadLevel()
{
    auto& game = GameManager::Instance();
    const std::string& text = SoundManager::Instance().SongDataString;
    const Result<SongMusicDataModel> chart = ReadChartToPlay(text, game.RemoteConfigData().Gameplay_MinDuration);
    if (!chart)
        return Failure{chart.Error()};
    // Both checks stand before the first change to the cat, the game or the run speed, so a
    // refused chart leaves those as they were.
    if (const Result<> heard = CheckWithinAudio(*chart, SoundManager::Instance().SoundLength); !heard)
    {
        SoundManager::Instance().DropCachedAudio(*game.CurrentSong); // with the chart, as either may be damaged
        return heard;
    }

    if (CatController* cat = gamePlay->cat.Get())
        cat->mover->Steer(SteeringToPlay(*chart, game.RemoteConfigData()));
    game.CurrentSongMusicData = *chart;
    TF_GamePlay::SECOND_PER_TILE = chart->DurationNote;
    TF_GamePlay::TimeAllSong = chart->eventList.back().EndTime;
    // Must come before BuildLevel, which turns times into distances at this speed. At 8 tiles a
    // second and 4 units a slot the road runs at 32 units a second.
    SpeedGameController::CurrentRunSpeed = chart->TilePerSecond * TF_GameConfig::Instance().SizeNoteZ;
    gamePlay->OnLoadSongCompleted(BuildLevel(*chart));
    return {};
}

std::vector<ZoneFlags> LevelLoader::ZonesOfNotes(const SongMusicDataModel& chart)
{
    Zones blanks = Sorted(chart.blankRoads);
    Zones characters = Sorted(chart.characterRoads);
    // Carried from note to note, as a zone stays open between the note that opens it and the one
    // that closes it. Each kind has its own flag, so the two kinds may overlap.
    bool isInBlank = false;
    bool isInCharacter = false;

    std::vector<ZoneFlags> flags;
    for (const EventNoteData& note : chart.eventList)
    {
        // In this order: the in-zone test of each kind may use its zone up.
        flags.push_back({
            .isFirstNoteInBlankRoad = IsFirstNoteInBlankRoad(blanks, note),
            .isInBlankRoad = CheckInBlankRoad(blanks, note, isInBlank),
            .isFirstNoteInCharacterRoad = IsFirstNoteInBlankRoad(characters, note),
            .isEndNoteInCharacterRoad = IsEndNoteInBlankRoad(characters, note),
            .isInCharacterRoad = CheckInBlankRoad(characters, note, isInCharacter),
        });
    }
    return flags;
}

LevelDataModel LevelLoader::BuildLevel(const SongMusicDataModel& chart)
{
    const TF_GameConfig& config = TF_GameConfig::Instance();
    // Both anchors are set before anything is laid, since LayNotes and the lines after it measure
    // from them. Both front() and back() need a chart with at least one note.
    firstNoteStartTime = chart.eventList.front().StartTime;
    startNotePositionZ = CalculateStartNotePositionZ(chart.eventList.front());

    LevelDataModel level;
    level.ListTilesData = LayNotes(chart);
    for (const EventObstacleData& spike : chart.obstacleList)
        level.ListObstacleData.push_back({spike.PosX, CalculateNotePositionZ(spike.StartTime)});
    level.FinishLinePosZ = CalculateNotePositionZ(FinishTime(chart));

    const float speed = SpeedGameController::CurrentRunSpeed;
    // The rows start beyond the finish line, and their gaps are times turned into road at the run
    // speed, so the cat reaches them at even intervals whatever the song's pace.
    float row = level.FinishLinePosZ + config.RestCoinTime * speed;
    for (int i = 0; i < config.FinishCoinRows; ++i, row += config.CoinDuration * speed)
        level.ListCoinPosZ.push_back(row);
    return level;
}

float LevelLoader::FinishTime(const SongMusicDataModel& chart)
{
    // Counts from the start of the last note, so its length does not move the line.
    return chart.eventList.back().StartTime + TF_GameConfig::Instance().RestFinishTime;
}

float LevelLoader::CalculateNotePositionZ(float startTime)
{
    // With the first note at 2 s laid at 30 units and a speed of 20, a note at 3.5 s lies at 30 +
    // 1.5 * 20 = 60.
    return startNotePositionZ + (startTime - firstNoteStartTime) * SpeedGameController::CurrentRunSpeed;
}

float LevelLoader::CalculateStartNotePositionZ(const EventNoteData& firstNote)
{
    const TF_GameConfig& config = TF_GameConfig::Instance();
    return config.FirstRestDistance + firstNote.Duration() * config.SizeNoteZ;
}

float LevelLoader::ConvertTilePerSec2Speed(float tilesPerSecond)
{
    return TF_GameConfig::Instance().SizeNoteZ * tilesPerSecond;
}

bool LevelLoader::IsFirstNoteInBlankRoad(const Zones& blankRoads, const EventNoteData& eventNote)
{
    return !blankRoads.empty() && eventNote.IndexNote == blankRoads.front().IndexNoteStart;
}

bool LevelLoader::IsEndNoteInBlankRoad(const Zones& blankRoads, const EventNoteData& eventNote)
{
    // IndexNoteEnd is exclusive, so the last note inside has the index before it. The sum is made
    // in 64 bits because adding 1 to the largest int would overflow.
    return !blankRoads.empty() && std::int64_t{eventNote.IndexNote} + 1 == blankRoads.front().IndexNoteEnd;
}

// For a zone from 3 to 6, main note 3 opens it, 4 and 5 stay inside, and 6 closes it and counts as
// outside. The comparisons are not for equality, so a zone still opens or closes when the note
// with the exact index is absent or is not a main note.
bool LevelLoader::CheckInBlankRoad(Zones& blankRoads, const EventNoteData& eventNote, bool& isInBlankRoad)
{
    // A note that is not a main note takes the state that the last main note left, and cannot open
    // or close a zone. Once the list has run out the flag is false, as it was cleared with the
    // last erase.
    if (blankRoads.empty() || !eventNote.IsMainNote)
        return isInBlankRoad;

    if (!isInBlankRoad)
        isInBlankRoad = eventNote.IndexNote >= blankRoads.front().IndexNoteStart;
    else if (eventNote.IndexNote >= blankRoads.front().IndexNoteEnd)
    {
        isInBlankRoad = false;
        blankRoads.erase(blankRoads.begin());
    }
    return isInBlankRoad;
}
} // namespace Zendrik::Tunefurs
