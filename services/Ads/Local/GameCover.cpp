/*
 * Adds a canvas and an input shield on waking, then holds time and sound exactly while enabled;
 * HoldGame keeps no count of covers.
 */
#include "services/Ads/Local/GameCover.h"

#include "engine/Audio/Audio.h"
#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/InputShield.h"

namespace Services
{
using namespace Engine;

void GameCover::Awake()
{
    Object().Add<Canvas>(SortOrder::FULL_SCREEN_AD);
    Object().Add<InputShield>();
}

void GameCover::HoldGame(bool held)
{
    Time::SetHeld(held);
    Use<Audio>().SetHeld(held);
}
} // namespace Services
