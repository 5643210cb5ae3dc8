// A song's chart, as it is stored: the notes, the spikes and the zones of the road. Times are seconds of the song.
#pragma once

#include "framework/Namespace.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Zendrik::Tunefurs
{
enum class TileType
{
    Empty,
    Normal,
    LongNoteStart,
    LongNoteNormal,
    LongNoteEnd,
    ColorFul,
    Big
};

enum class TypeShortNote
{
    None,
    Normal,
    MoveHor,
    Inclined
};

enum class TypeSpecialShortNote
{
    None,
    Circle,
    ButtonCoin,
    ButtonMove
};

enum class TypeLongNote
{
    None,
    Normal,
    Stretch,
    Drag
};

enum class DirectionType
{
    Left = -1,
    Right = 1
};

namespace MapEditor
{
// Covers the main notes from the start up to, not including, the end.
struct BlankRoadEditorData
{
    int IndexNoteStart = 0;
    int IndexNoteEnd = 0;
};
BOOST_DESCRIBE_STRUCT(BlankRoadEditorData, (), (IndexNoteStart, IndexNoteEnd))
} // namespace MapEditor
} // namespace Zendrik::Tunefurs

struct EventNoteData
{
    EventNoteData() = default;
    EventNoteData(float startTime, float endTime, bool isDuet, float posX, int indexNote, bool isMainNote,
                  Zendrik::Tunefurs::TileType tileType, int noteCount)
        : StartTime(startTime), EndTime(endTime), IsDuet(isDuet), TileType(tileType), NoteCount(noteCount), PosX(posX),
          IndexNote(indexNote), IsMainNote(isMainNote)
    {
    }

    float Duration() const { return EndTime - StartTime; }

    float StartTime = 0;
    float EndTime = 0;
    bool IsDuet = false;
    Zendrik::Tunefurs::TileType TileType{};
    int NoteCount = 0;
    float PosX = 0;
    int IndexNote = 0;
    bool IsMainNote = false; // it carries a cushion, is jumped to, and scores
    bool IsColorFul = false;
    Zendrik::Tunefurs::TypeShortNote shortNoteType{};
    Zendrik::Tunefurs::TypeSpecialShortNote specialShortNoteType{};
    bool hasCircleSfx = false;
    bool hasVfxBloom = false;
    int amountAffectedNote = 0;    // cushions that a button moves or fills
    int amountLane = 0;            // how far it moves them
    int directionMoveHor = 0;      // a DirectionType
    int directionMoveByButton = 0; // a DirectionType
    Zendrik::Tunefurs::TypeLongNote longNoteType{};
};
BOOST_DESCRIBE_STRUCT(EventNoteData, (),
                      (StartTime, EndTime, IsDuet, TileType, NoteCount, PosX, IndexNote, IsMainNote, IsColorFul,
                       shortNoteType, specialShortNoteType, hasCircleSfx, hasVfxBloom, amountAffectedNote, amountLane,
                       directionMoveHor, directionMoveByButton, longNoteType))

struct EventObstacleData
{
    float StartTime = 0;
    float PosX = 0;
};
BOOST_DESCRIBE_STRUCT(EventObstacleData, (), (StartTime, PosX))

struct EventCharacterData
{
    int IndexNoteStart = 0;
    int IndexNoteEnd = 0;
    std::vector<int> CharacterIDs;
};
BOOST_DESCRIBE_STRUCT(EventCharacterData, (), (IndexNoteStart, IndexNoteEnd, CharacterIDs))

struct SongMusicDataModel
{
    // A chart file is refused unread beyond this. The catalogue's largest is 57 kB, and ten minutes at its densest
    // would be under half of it.
    static constexpr std::size_t LARGEST_FILE = 1 << 20; // bytes

    std::string SongName;
    float DurationNote = 0; // seconds for one note slot of road
    float TilePerSecond = 0;
    std::vector<EventNoteData> eventList; // by ascending time
    std::vector<EventObstacleData> obstacleList;
    std::vector<Zendrik::Tunefurs::MapEditor::BlankRoadEditorData> blankRoads;     // no ground
    std::vector<Zendrik::Tunefurs::MapEditor::BlankRoadEditorData> characterRoads; // each ends in a jump pad
};
BOOST_DESCRIBE_STRUCT(SongMusicDataModel, (),
                      (SongName, DurationNote, TilePerSecond, eventList, obstacleList, blankRoads, characterRoads))
