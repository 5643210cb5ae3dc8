// The templates of everything that the spawner puts on the road, and the two pieces of the finish.
#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Template.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
class FinishCoinRoad;
class FinishTrigger;

// FishTemplates.cpp
extern const Template PLAIN_FISH;
extern const Template COLORFUL_FISH;
extern const Template INVISIBLE_FISH;
extern const Template EAT_FISH_FX;

// CushionTemplates.cpp
extern const Template PLAIN_CUSHION;
extern const Template BUTTON_CUSHION;
extern const Template SLIDE_CUSHION;
extern const Template SLIDE_END_CUSHION;
extern const Template REVIVE_CUSHION;

// ItemTemplates.cpp
extern const Template COIN;
extern const Template COIN_BURST;
extern const Template COIN_TRAIL;
extern const Template SPIKE;

// ZoneTemplates.cpp
extern const Template JUMP_PAD;
extern const Template CHARACTER_MARKER;

// FinishTemplates.cpp
extern const Template FINISH_ROAD;
FinishTrigger& AddFinishLine(GameObject& road);
FinishCoinRoad& AddFinishCoinRoad(GameObject& road);
} // namespace Zendrik::Tunefurs
