// The names of the save files, and the paths of the built-in resources.
#pragma once

#include "framework/Namespace.h"

namespace Zendrik
{
// The strings are what a lookup uses, so changing a value points at another file or resource,
// while renaming a constant affects code alone. Each constant is a plain character pointer:
// compare the text through std::string_view, because == on two of them compares addresses.
struct GameDataFilePath
{
    static constexpr auto TF_EDITOR_CONFIG = "TF_EditorConfig";
    // Distinct from LIST_SONG_SERVERS_PATH, which lacks the "New" ending: what is stored under one
    // name is not found under the other.
    static constexpr auto LIST_SONG_SERVERS_PATH_NEW = "ListSongServersNew";
    static constexpr auto THEME_IN_GAME_DATABASE = "Database/ThemesInGameDatabase";
    static constexpr auto UI_POPUP_LISTSONG = "Prefabs/UI_PopUp_ListSong";
    static constexpr auto UI_POPUP_SETTING = "Prefabs/UI_PopUp_Setting";
    static constexpr auto UI_POPUP_COINADS = "Prefabs/UI_PopUp_CoinAds";
    static constexpr auto UI_POPUP_PAUSE = "Prefabs/UI_PopUp_Pause";
    static constexpr auto UI_POPUP_SHOP = "Prefabs/UI_PopUp_Shop";
    static constexpr auto UI_POPUP_NEWCHARACTER = "Prefabs/UI_PopUp_NewCharacter";
    // Ends in a slash, so it is a folder to which a name is appended directly; adding another
    // slash would double it.
    static constexpr auto CAT_SKIN_PATH = "Prefabs/Ingame/Cat/";
    // Holds the same path as UI_POPUP_DAILY_REWARD further down, so a move of that prefab has to
    // change both.
    static constexpr auto UI_POPUP_DAILYREWARD = "Prefabs/UI_PopUp_DailyReward";
    static constexpr auto UI_POPUP_NEWSONG = "Prefabs/UI_PopUp_NewSong";
    static constexpr auto UI_POPUP_TUT = "Prefabs/UI_PopUp_Tut";
    static constexpr auto UI_POPUP_TAKECHARACTER = "Prefabs/UI_PopUp_TakeCharacter";
    static constexpr auto UI_PopUp_FreeSong = "Prefabs/UI_PopUp_FreeSong";
    static constexpr auto TEXTURES_SONG_COVER_PATH_CACHE = "Database/SongCoverPathCache";
    static constexpr auto TEXTURES_SONG_COVER_NORMAL = "Textures/SongCoverNormal";
    static constexpr auto TEXTURES_SONG_COVER_CUSTOM = "Textures/SongCoverCustom";
    static constexpr auto GAME_CONFIG_VERSION_PATH = "GameConfigVersion";
    static constexpr auto GAME_CONFIG_PATH = "GameConfig";
    static constexpr auto LIST_SONG_SERVERS_PATH = "ListSongServers";
    static constexpr auto USER_DATA = "user_data";
    // ZKGameConfig both loads and saves its debug record under this name. With a new value, the
    // next load in debug mode would miss the old record and save defaults under the new name.
    static constexpr auto DEBUG_DATA = "debug_data";
    static constexpr auto MUSIC_PATH = "Music";
    static constexpr auto REMOTE_CONFIG_PATH = "RemoteConfigData";
    static constexpr auto ACHIEVEMENT_DATA = "Database/Achievement";
    static constexpr auto ACHIEVEMENT_PROPERTY = "Database/AchievementProperty";
    static constexpr auto UI_POPUP_DAILY_REWARD = "Prefabs/UI_PopUp_DailyReward";
    static constexpr auto UI_POPUP_RATE_US = "Prefabs/UI_PopUp_RateUs";
    static constexpr auto UI_POPUP_ACCOUNT_SYNC = "Prefabs/UI_PopUp_Account_Sync";
    static constexpr auto UI_POPUP_UPDATE_GAME = "Prefabs/UI_PopUp_UpdateGame";
    static constexpr auto LEADERBOARD_SONG = "leaderboard_song";
};
} // namespace Zendrik
