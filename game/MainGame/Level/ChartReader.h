// Reads a chart, which comes from outside the game, and refuses one that could not be played.
#pragma once

#include "engine/Core/Result.h"
#include "framework/GameData/SongMusicDataModel.h"

namespace Zendrik::Tunefurs
{
// The note duration is raised to `minDuration`.
Result<SongMusicDataModel> ReadChart(std::string_view text, float minDuration);
} // namespace Zendrik::Tunefurs
