// The tuning of the run. Distances are world units and times are seconds.
#pragma once

#include "engine/Core/Math.h"
#include "engine/Tween/Ease.h"
#include "framework/Namespace.h"

#include <boost/describe/class.hpp>

#include <string_view>

namespace Zendrik::Tunefurs
{
struct TF_GameConfig
{
    static constexpr std::string_view PATH_TF_GAMECONFIG = "TF_GameConfig";
    static const TF_GameConfig& Instance();

    bool IsShowDebug = false;
    float NoteVibrateRate = 0;   // least time between two vibrations
    float TxtPerfectRate = 0;    // least time between two animations of the Perfect sign
    float SizeNoteZ = 0;         // road for one note slot
    float SightDistance = 0;     // what is nearer is spawned
    float FirstRestDistance = 0; // road before the first note
    float RestFinishTime = 0;    // from the last note to the finish line
    float RestCoinTime = 0;      // from the finish line to the first row of coins
    int FinishCoinRows = 0;      // at least 1
    float CoinDuration = 0;      // between two rows
    float CoinTrailDuration = 0;
    Ease CoinTrailEase{};
    float RewindTime = 0;      // of road before the first remaining note
    float FishSize = 0;        // a fish this far behind the cat is missed
    float CushionSize = 0;     // margin for clearing cushions at a rewind
    float CushionLongSize = 0; // twice the set-back of a segment's end box
    Vec3 DroppingGravity{0};
    float DroppingTime = 0;
    float distanceStarMove = 6; // a sideways cushion starts to swing this far ahead,
    float velocity = 1;         // at this speed,
    float edgePos = 0;          // and this far to either side
    float DistanceForPerfect = 0;
    float NoteFadeOutDuration = 0.5f;
    int MaxStar = 3;
};
BOOST_DESCRIBE_STRUCT(TF_GameConfig, (),
                      (IsShowDebug, NoteVibrateRate, TxtPerfectRate, SizeNoteZ, SightDistance, FirstRestDistance,
                       RestFinishTime, RestCoinTime, FinishCoinRows, CoinDuration, CoinTrailDuration, CoinTrailEase,
                       RewindTime, FishSize, CushionSize, CushionLongSize, DroppingGravity, DroppingTime,
                       distanceStarMove, velocity, edgePos, DistanceForPerfect, NoteFadeOutDuration, MaxStar))
} // namespace Zendrik::Tunefurs
