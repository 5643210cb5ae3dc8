// A chart laid out along the road. Distances are world units along z, in the frame of the moving container.
#pragma once

#include "framework/GameData/SongMusicDataModel.h"

namespace Zendrik::Tunefurs
{
struct BaseTileData
{
    // In the endless round that is being spawned.
    float posZ() const;
    float posZOrigin() const { return _posZ; }

    float posX = 0;
    float _posZ = 0;
};

struct ZoneFlags
{
    bool isFirstNoteInBlankRoad = false;
    bool isInBlankRoad = false;
    bool isFirstNoteInCharacterRoad = false;
    bool isEndNoteInCharacterRoad = false;
    bool isInCharacterRoad = false;
};

struct TileData : BaseTileData, ZoneFlags
{
    TileData(const EventNoteData& note, float distance, ZoneFlags zones)
        : BaseTileData{note.PosX, distance}, ZoneFlags(zones), eventNoteData(note), type(note.TileType),
          startTime(note.StartTime), duration(note.Duration()), indexNote(note.IndexNote), isMainNote(note.IsMainNote)
    {
    }

    // Where the road lays its fish sideways: a colourful gate and the way into a blank road lie in the middle.
    float FishPosX() const { return type == TileType::ColorFul || isFirstNoteInBlankRoad ? 0 : posX; }

    EventNoteData eventNoteData;
    TileType type;
    float startTime;
    float duration;
    int indexNote;
    bool isMainNote;
};

struct LevelDataModel
{
    std::vector<TileData> ListTilesData;
    std::vector<BaseTileData> ListObstacleData;
    float FinishLinePosZ = 0;
    std::vector<float> ListCoinPosZ;
};
} // namespace Zendrik::Tunefurs
