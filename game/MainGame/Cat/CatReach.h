// How far to either side the cat may go and how a drag moves it, as the remote values set them, and so which fish
// a player can take it to.
#pragma once

#include "framework/GameConfig/RemoteConfigDataModel.h"

namespace Zendrik::Tunefurs
{
struct CatReach
{
    float Left = 0; // the furthest that the cat goes to either side
    float Right = 0;
};

struct CatSteering
{
    CatReach Reach;
    // A drag takes the cat half of the way to where the finger points. The other drag moves it by the finger's
    // speed, in proportion to the road's: a swipe across the screen takes it `PlayerSpeed` seconds of road.
    bool IsNewMove = true;
    float PlayerSpeed = 0;
    float PlayerSpeedAccelerate = 1; // of a flick
};

// The limits of the remote values. A remote range that would close the road, or more than double it, is a mistake
// and passed over for the one that ships.
CatReach ReachFor(const RemoteConfigDataModel& remote);

CatSteering SteeringFor(const RemoteConfigDataModel& remote);
} // namespace Zendrik::Tunefurs
