// A song as a level list describes it.
#pragma once

#include "engine/Core/Color.h"
#include "framework/Namespace.h"

#include <array>
#include <string>

namespace Zendrik::Tunefurs
{
// A default-built song has Enable off, a price of 0 and zero tile rates, while Type starts at 2
// and IsEnableOnHomeScene is on.
struct SongMusicConfig
{
    std::string SongName;
    int Id = 0;
    std::string Author;
    bool Enable = false;
    float FavoriteRate = 0;
    Color TextColor = CLEAR;
    int Type = 2;
    int LevelRequired = 0;
    // The braces zero all three rates; without them a default-built song would hold indeterminate
    // numbers.
    std::array<int, 3> TilePerSecond{};
    int Price = 0;
    std::string PriceType;
    int HomeIndex = 0;
    int VersionDownload = 0;
    bool HasBackground = false;
    int BackgroundID = 0;
    bool IsEnableOnHomeScene = true;
    bool IsNormalSong = false;
    bool IsMidiSong = false;
    bool IsDownloadedSong = false;
    bool UnlockByAds = false;
};
} // namespace Zendrik::Tunefurs
