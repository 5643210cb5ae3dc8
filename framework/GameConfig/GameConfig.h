// Constants of the game, and the addresses of its legal pages.
#pragma once

#include "framework/Namespace.h"

#include <string>

namespace Zendrik
{
struct GameConfig
{
    static constexpr int LEADERBOARD_LEVEL_REQUIRED = 5;
    static constexpr float UI_SONG_SIZE = 222;
    static constexpr float TIME_USER_START = 15; // seconds
    static constexpr int BATTLE_ONLINE_REQUIRED = 5;
    static constexpr int NEW_CHARACTER_PERCENT_UNIT = 20;

    // From the section "GameConfig" of the settings.
    static std::string URL_POLICY();
    static std::string URL_TERM();

    static float DeviceRatio();
    static bool IsTablet();
    static float CanvasWidth();
};
} // namespace Zendrik
