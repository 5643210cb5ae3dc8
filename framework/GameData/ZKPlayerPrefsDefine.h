// The keys of the preference store. One that ends in an underscore is a prefix.
#pragma once

#include "framework/Namespace.h"

namespace Zendrik
{
// A value saved by an earlier run is found only under the same string, so changing a string
// abandons what players have stored. The spelling and case of the strings vary, and they have to
// stay that way for the same reason.
struct ZKPlayerPrefsDefine
{
    static constexpr auto IS_FIRST_LOADING = "is_first_loading";
    // Not to be confused with LAST_SONG_ID, which is a separate key.
    static constexpr auto LAST_SONG_IDS_PLAYED = "LAST_SONG_IDS_PLAYED";
    static constexpr auto LAST_TIME_SUBMIT_TO_ALL_TIME_LEADERBOARD = "lasttimesubmittoalltimeleaderboard";
    // The spelling "curent" is part of the stored key.
    static constexpr auto QP_CURENT_THEMES_INGAME = "qp_curent_themes_ingame";
    static constexpr auto COUNT_VIEW_INTERSTITIAL = "count_view_interstitial";
    static constexpr auto CHECK_LEADERBOARD_LEVEL_PASSED = "check_leaderboard_level_passed";
    static constexpr auto DAILY_SONG_DATE_CHECK = "daily_song_date_check";
    static constexpr auto DAILY_SONG_ID = "daily_song_id";
    // A prefix, although the constant's name, unlike PLAY_SONG_WITH_ORDER_, doesn't end in an
    // underscore to show it.
    static constexpr auto POPUP_AUTO_SHOW = "popup_auto_show_";
    static constexpr auto IS_FINISH_FIRST_BATTLE = "is_finish_first_battle";
    static constexpr auto FIRST_TIME_END_GAME = "first_time_end_game";
    static constexpr auto GM_COUNTRY_CODE = "gm_country_code";
    static constexpr auto USER_ADS_CONSENT = "user_ads_consent";
    static constexpr auto SOUND_STATUS = "sound_status";
    static constexpr auto VIBRATION_STATUS = "vibration_status";
    // The suffix is appended directly: 7 would give "play_song_with_order_7".
    static constexpr auto PLAY_SONG_WITH_ORDER_ = "play_song_with_order_";
    static constexpr auto MAX_INDEX_OF_SONG = "max_index_of_song";
    static constexpr auto FIRST_TIME_JOINGAME_SHOW_ADS = "first_time_joingame_show_ads";
    static constexpr auto FIRST_TIME_CHECK_CONSENT = "first_time_check_consent";
    static constexpr auto FIRST_TIME_JOIN_GAME = "first_time_join_game";
    static constexpr auto FIRST_TIME_PLAY_GAME = "first_time_play_game";
    // The constant says ACTON but the key says "action"; search for both when tracing its use.
    static constexpr auto FIRST_TIME_ACTON_AFTER_PLAY_GAME = "first_time_action_after_play_game";
    static constexpr auto LAST_SONG_ID = "last_song_id";
    static constexpr auto DAILY_REWARD_SHOW = "daily_reward_show";
    static constexpr auto DAILY_REWARD_DAY = "daily_reward_day";
    static constexpr auto DAILY_ACHIEVEMENTS = "daily_achievements";
    static constexpr auto DAILY_SHOW_RATE_US = "daily_show_rate_us";
};
} // namespace Zendrik
