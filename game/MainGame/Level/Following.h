// Whether a player could steer the cat to every fish of a chart and past every spike, with a finger that stays on
// the screen and is read once a frame, at the slowest frame rate that the game is played at.
#pragma once

#include "engine/Core/Result.h"
#include "framework/GameData/SongMusicDataModel.h"
#include "game/MainGame/Cat/CatReach.h"

namespace Zendrik::Tunefurs
{
// The game aims for 60 frames a second, and a phone that cannot keep up falls to 30. A touch is read once a frame,
// so the cat moves once a frame however many steps the frame is run in; at any rate from this one up, any stretch of
// t seconds holds at least floor(30 t) frames.
inline constexpr double SLOWEST_FRAME_RATE = 30;

// At the chart's note duration, from the start of the run, where the cat stands at x 0 until the finger is down.
Result<> CheckFollowable(const SongMusicDataModel& chart, const CatSteering& steering);
} // namespace Zendrik::Tunefurs
