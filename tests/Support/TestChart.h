// Writes a chart note by note.
#pragma once

#include "framework/GameData/SongMusicDataModel.h"
#include "game/MainGame/Level/Following.h"

struct TestChart : SongMusicDataModel
{
    using Type = Zendrik::Tunefurs::TileType;

    explicit TestChart(float slot = 0.3f) { DurationNote = slot; }

    // One slot after the note before it, unless `gap` gives the seconds. The reference lasts until the next note.
    EventNoteData& Note(float x, Type type = Type::Normal, float gap = 0)
    {
        const float time = eventList.empty() ? 0 : LastTime() + (gap > 0 ? gap : DurationNote);
        const bool isMain = type != Type::LongNoteNormal && type != Type::LongNoteEnd;
        return eventList.emplace_back(time, time + 0.1f, false, x, Count(), isMain, type, 1);
    }

    TestChart& Notes(std::initializer_list<float> places)
    {
        for (const float x : places)
            Note(x);
        return *this;
    }

    // `count` notes at `left` and `right` in turn, each `gap` seconds after the one before.
    TestChart& InTurn(float left, float right, int count, float gap = 0)
    {
        for (int i = 0; i < count; ++i)
            Note(i % 2 ? right : left, Type::Normal, gap);
        return *this;
    }

    TestChart& Straight(int count, float x = 0)
    {
        for (int i = 0; i < count; ++i)
            Note(x);
        return *this;
    }

    // Five notes: the start, three fish and the end.
    TestChart& Slide(float from, float to)
    {
        Note(from, Type::LongNoteStart).EndTime += 4 * DurationNote;
        for (const float part : {0.25f, 0.5f, 0.75f})
            Note(from + (to - from) * part, Type::LongNoteNormal);
        Note(to, Type::LongNoteEnd);
        return *this;
    }

    // `after` seconds behind the last note.
    TestChart& Spike(float x, float after = 0)
    {
        obstacleList.push_back({LastTime() + after, x});
        return *this;
    }

    // On `x`, `after` seconds after the start of the run, which is the lead-in before the first fish.
    TestChart& SpikeAfterStart(float x, float after)
    {
        obstacleList.push_back(
            {static_cast<float>(eventList.front().StartTime - Zendrik::Tunefurs::LeadIn(*this) + after), x});
        return *this;
    }

    // Every note and spike `seconds` later.
    TestChart& Later(float seconds)
    {
        for (EventNoteData& note : eventList)
        {
            note.StartTime += seconds;
            note.EndTime += seconds;
        }
        for (EventObstacleData& spike : obstacleList)
            spike.StartTime += seconds;
        return *this;
    }

    int Count() const { return static_cast<int>(eventList.size()); }
    float LastTime() const { return eventList.back().StartTime; }
};
