// How far to either side the cat may go, as the remote values set it, and so which fish it can meet.
#pragma once

#include "framework/GameConfig/RemoteConfigDataModel.h"

namespace Zendrik::Tunefurs
{
struct CatReach
{
    float Left = 0; // the furthest that the cat goes to either side
    float Right = 0;
};

// The limits of the remote values. A remote range that would close the road, or more than double it, is a mistake
// and passed over for the one that ships.
CatReach ReachFor(const RemoteConfigDataModel& remote);
} // namespace Zendrik::Tunefurs
