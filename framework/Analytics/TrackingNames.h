// The vocabulary of the analytics reports: events, their parameters and the fixed values.
#pragma once

#include <string_view>

namespace Zendrik
{
// Each constant is the exact text sent as an event name. Changing a value starts a new event in
// the reports and parts it from what was sent before, while renaming only the constant changes
// nothing there. Static constexpr members are implicitly inline, so many sources can include this
// header without a definition elsewhere. The views point at literals that live as long as the
// program, so they can be kept without a copy.
struct TrackingEventName
{
    static constexpr std::string_view POPUP_PROFILE_SHOW = "popup_profile_show";
    static constexpr std::string_view POPUP_PROFILE_EDIT = "popup_profile_edit";
    static constexpr std::string_view POPUP_FREE_SONG_SHOW = "popup_free_song_show";
    static constexpr std::string_view POPUP_FREE_SONG_CLOSE = "popup_free_song_close";
    // These two write pop_up with an underscore, unlike the other popup names here, so a report
    // filter on popup_ does not find them.
    static constexpr std::string_view POP_UP_EVENT_SEASON_SHOW = "pop_up_event_season_show";
    static constexpr std::string_view POP_UP_EVENT_SEASON_CLOSE = "pop_up_event_season_close";
    static constexpr std::string_view POPUP_ALBUM_SHOW = "popup_album_show";
    static constexpr std::string_view POPUP_ALBUM_CLICK = "popup_album_click";
    static constexpr std::string_view POPUP_ALBUM_CLOSE = "popup_album_close";
    static constexpr std::string_view POPUP_ALBUM_COMPLETED = "popup_album_completed";
    static constexpr std::string_view POPUP_SHOP_SHOW = "popup_shop_show";
    static constexpr std::string_view POPUP_SHOP_CLOSE = "popup_shop_close";
    static constexpr std::string_view POPUP_COIN_ADS_SHOW = "popup_coin_ads_show";
    static constexpr std::string_view POPUP_COIN_ADS_CLOSE = "popup_coin_ads_close";

    static constexpr std::string_view VIEW_ADS_TO_GET_COIN_REWARD_HOME = "view_ads_to_get_coin_reward_home";
    static constexpr std::string_view VIEW_ADS_TO_UNLOCK_CAT = "view_ads_to_unlock_cat";
    static constexpr std::string_view SPEND_COIN_TO_UNLOCK_CAT = "spend_coin_to_unlock_cat";
    static constexpr std::string_view VIEW_ADS_TO_GET_MORE_LIFE = "view_ads_to_get_more_life";
    static constexpr std::string_view VIEW_ADS_TO_GET_MORE_NEW_CHARACTER_PROGRESS =
        "view_ads_to_get_more_new_character_progress";
    static constexpr std::string_view VIEW_ADS_TO_UNLOCK_NEW_CHARACTER = "view_ads_to_unlock_new_character";

    static constexpr std::string_view FIRST_REMOTE_CONFIG = "first_remote_config";
    static constexpr std::string_view FIRST_GAME_OPEN = "first_game_open";
    static constexpr std::string_view FIRST_GAME_START = "first_game_start";
    static constexpr std::string_view FIRST_GAME_RESULT = "first_game_result";
    static constexpr std::string_view FIRST_GAME_RESULT_ACTION = "first_game_result_action";
    static constexpr std::string_view FIRST_USER_START = "first_user_start";
    static constexpr std::string_view FIRST_USER_RESULT = "first_user_result";
    // Sent by ZK_MMPManager::InitConversionData with media_source and campaign, and only when the
    // settings ask for conversion data.
    static constexpr std::string_view MMP_ATTRIBUTION = "mmp_attribution";
    // Ends without a separator, so the code that appends a number must supply it: checkpoint and 3
    // joined directly would read checkpoint3. The two D7 prefixes below are written the same way.
    static constexpr std::string_view CHECKPOINT = "checkpoint"; // a prefix
    static constexpr std::string_view GAME_OPEN = "game_open";
    static constexpr std::string_view NOTIFICATION_CLICK = "notification_click";
    static constexpr std::string_view DEEPLINK_OPEN = "deeplink_open";

    // The measurement partner has names of its own for levels, such as af_level_start, so a change
    // here does not reach it.
    static constexpr std::string_view LEVEL_START = "level_start";
    static constexpr std::string_view LEVEL_FAIL = "level_fail";
    static constexpr std::string_view LEVEL_COMPLETED = "level_completed";
    static constexpr std::string_view D7_LEVEL_COUNT = "d7_level_count"; // a prefix
    static constexpr std::string_view D7_ADS_COUNT = "d7_ads_count";     // a prefix

    static constexpr std::string_view SONG_DISPLAY = "song_display";
    // The start, end, completed and fail names also begin the counter keys of the song reports, as
    // in song_start_12 for song 12. Changing one of these values therefore moves its songs to
    // other counters as well as to another event.
    static constexpr std::string_view SONG_START = "song_start";
    // End and fail reports carry the progress and the last note, which start and completed reports
    // do not.
    static constexpr std::string_view SONG_END = "song_end";
    static constexpr std::string_view SONG_COMPLETED = "song_completed";
    static constexpr std::string_view SONG_FAIL = "song_fail";
    // The value opens with y_, which the constant's name does not show. LogSongOrder adds an
    // underscore and the place, so the third song that is played on a device gives
    // y_play_song_with_order_3.
    static constexpr std::string_view PLAY_SONG_WITH_ORDER = "y_play_song_with_order"; // a prefix

    static constexpr std::string_view USER_LOCATION_DETECTED = "user_location_detected";
    static constexpr std::string_view CHECK_USER_EU_REGION = "check_user_eu_region";
    static constexpr std::string_view IOS_ATT_REQUEST = "ios_att_request";
    static constexpr std::string_view IOS_ATT_ANSWER = "ios_att_answer";
    static constexpr std::string_view APP_REVIEW_START = "app_review_start";
    static constexpr std::string_view APP_REVIEW_FINISH = "app_review_finish";
    static constexpr std::string_view APP_REVIEW_RATE = "app_review_rate";

    // These are two separate events, not two spellings of one. The plain name is one that Google
    // Analytics itself recommends for ad impressions, so its text has to stay as it is.
    static constexpr std::string_view AD_IMPRESSION = "ad_impression";
    static constexpr std::string_view ZK_AD_IMPRESSION = "zk_ad_impression";
    static constexpr std::string_view FIRST_ADS_COUNT = "first_ads_count";

    // The ad events are built as ads, format, step, and the formats share the words for a step so
    // that their figures can be compared. The formats do not all have the same steps: only
    // interstitials have a timeout, and app-open ads have no names for ready, not ready or finish.
    static constexpr std::string_view ADS_INTERSTITIAL_REQUEST = "ads_interstitial_request";
    static constexpr std::string_view ADS_INTERSTITIAL_REQUEST_FAILED = "ads_interstitial_request_failed";
    static constexpr std::string_view ADS_INTERSTITIAL_REQUEST_SUCCESS = "ads_interstitial_request_success";
    static constexpr std::string_view ADS_INTERSTITIAL_SHOW_READY = "ads_interstitial_show_ready";
    // The value has notready as one word, beside show_ready above; the rewarded name follows the
    // same spelling. A text typed from the constant's name would be a different event.
    static constexpr std::string_view ADS_INTERSTITIAL_SHOW_NOT_READY = "ads_interstitial_show_notready";
    static constexpr std::string_view ADS_INTERSTITIAL_SHOW = "ads_interstitial_show";
    static constexpr std::string_view ADS_INTERSTITIAL_SHOW_FINISH = "ads_interstitial_show_finish";
    static constexpr std::string_view ADS_INTERSTITIAL_SHOW_FAILED = "ads_interstitial_show_failed";
    static constexpr std::string_view ADS_INTERSTITIAL_SHOW_TIMEOUT = "ads_interstitial_show_timeout";
    static constexpr std::string_view ADS_INTERSTITIAL_CLICK = "ads_interstitial_click";
    static constexpr std::string_view ADS_INTERSTITIAL_CLOSED = "ads_interstitial_closed";
    static constexpr std::string_view ADS_INTERSTITIAL_PAID = "ads_interstitial_paid";

    static constexpr std::string_view ADS_REWARDED_REQUEST = "ads_rewarded_request";
    static constexpr std::string_view ADS_REWARDED_REQUEST_FAILED = "ads_rewarded_request_failed";
    static constexpr std::string_view ADS_REWARDED_REQUEST_SUCCESS = "ads_rewarded_request_success";
    static constexpr std::string_view ADS_REWARDED_SHOW_NOT_READY = "ads_rewarded_show_notready";
    static constexpr std::string_view ADS_REWARDED_SHOW_READY = "ads_rewarded_show_ready";
    static constexpr std::string_view ADS_REWARDED_SHOW = "ads_rewarded_show";
    static constexpr std::string_view ADS_REWARDED_SHOW_FAILED = "ads_rewarded_show_failed";
    static constexpr std::string_view ADS_REWARDED_SHOW_FINISH = "ads_rewarded_show_finish";
    static constexpr std::string_view ADS_REWARDED_CLICK = "ads_rewarded_click";
    static constexpr std::string_view ADS_REWARDED_CLOSED = "ads_rewarded_closed";
    static constexpr std::string_view ADS_REWARDED_PAID = "ads_rewarded_paid";
    // Brings its own underscore, unlike the other prefixes here, so the ending is appended
    // directly: view_ads_to_ and continue give view_ads_to_continue, the same event as
    // VIEW_ADS_TO_CONTINUE.
    static constexpr std::string_view VIEW_ADS_TO = "view_ads_to_"; // a prefix

    static constexpr std::string_view ADS_APPOPEN_REQUEST = "ads_appopen_request";
    static constexpr std::string_view ADS_APPOPEN_REQUEST_FAILED = "ads_appopen_request_failed";
    static constexpr std::string_view ADS_APPOPEN_REQUEST_SUCCESS = "ads_appopen_request_success";
    static constexpr std::string_view ADS_APPOPEN_SHOW = "ads_appopen_show";
    static constexpr std::string_view ADS_APPOPEN_SHOW_FAILED = "ads_appopen_show_failed";
    static constexpr std::string_view ADS_APPOPEN_CLICK = "ads_appopen_click";
    static constexpr std::string_view ADS_APPOPEN_CLOSED = "ads_appopen_closed";
    static constexpr std::string_view ADS_APPOPEN_PAID = "ads_appopen_paid";

    // Banner and native ads have no names for requests, failures or closing; native ads have one
    // for being shown, banners do not.
    static constexpr std::string_view ADS_BANNER_CLICK = "ads_banner_click";
    static constexpr std::string_view ADS_BANNER_PAID = "ads_banner_paid";
    static constexpr std::string_view ADS_NATIVE_SHOW = "ads_native_show";
    static constexpr std::string_view ADS_NATIVE_CLICK = "ads_native_click";
    static constexpr std::string_view ADS_NATIVE_PAID = "ads_native_paid";

    // These full names begin with the text of VIEW_ADS_TO. A name put together from that prefix
    // and a matching ending counts as the same event, so a change to one of them must be matched
    // wherever the ending is written.
    static constexpr std::string_view VIEW_ADS_TO_REWARD_COIN = "view_ads_to_reward_coin";
    // This text is also the beginning of the next one, so reports should match the whole name; a
    // search by beginning would add the result-screen event to this one.
    static constexpr std::string_view VIEW_ADS_TO_UNLOCK_SONG = "view_ads_to_unlock_song";
    static constexpr std::string_view VIEW_ADS_TO_UNLOCK_SONG_RESULT = "view_ads_to_unlock_song_result";
    static constexpr std::string_view VIEW_ADS_TO_UNLOCK_NEXT_SONG = "view_ads_to_unlock_next_song";
    static constexpr std::string_view VIEW_ADS_TO_CONTINUE = "view_ads_to_continue";
    // Here dailyreward is one word, while TrackingManager::DAILY_REWARD is daily_reward. The
    // prefix followed by that text gives view_ads_to_daily_reward, which is another event.
    static constexpr std::string_view VIEW_ADS_TO_DAILYREWARD = "view_ads_to_dailyreward";

    // Earning and spending use the names that Google Analytics recommends, and
    // virtual_currency_name, value and item_name among the parameters belong with them. Other
    // spellings would count as custom events.
    static constexpr std::string_view EARN_VIRTUAL_CURRENCY = "earn_virtual_currency";
    static constexpr std::string_view SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
    static constexpr std::string_view COIN_TO_UNLOCK_SONG = "coin_to_unlock_song";

    static constexpr std::string_view DOWNLOAD_FILE_FAILED = "download_file_failed";
    static constexpr std::string_view DOWNLOAD_FILE_BACKUP_URL_START = "download_file_backup_url_start";
    static constexpr std::string_view DOWNLOAD_FILE_BACKUP_URL_SUCCESS = "download_file_backup_url_success";
    static constexpr std::string_view DOWNLOAD_FILE_CANCEL = "download_file_cancel";
    static constexpr std::string_view DOWNLOAD_FILE_NO_NETWORK = "download_file_no_network";

    static constexpr std::string_view POPUP_UPDATE_GAME_SHOW = "popup_update_game_show";
    static constexpr std::string_view POPUP_UPDATE_GAME_CLICK = "popup_update_game_click";
    static constexpr std::string_view POPUP_UPDATE_GAME_CLOSE = "popup_update_game_close";
    static constexpr std::string_view POPUP_DAILYREWARD_SHOW = "popup_dailyreward_show";
    static constexpr std::string_view POPUP_DAILYREWARD_CLOSE = "popup_dailyreward_close";
    static constexpr std::string_view POPUP_RATE_SHOW = "popup_rate_show";
    static constexpr std::string_view POPUP_RATE_RATING = "popup_rate_rating";
    static constexpr std::string_view POPUP_RATE_CLOSE = "popup_rate_close";
    static constexpr std::string_view POPUP_RATE_REVIEW = "popup_rate_review";
    static constexpr std::string_view POPUP_RATE_CLOSE_REVIEW = "popup_rate_close_review";
};

// The keys under which values are attached to an event. A key should occur once in an event, and
// the same key may serve many events, so a changed text touches the reports of each event that
// uses it.
struct TrackingEventParameterName
{
    static constexpr std::string_view AD_PLATFORM = "ad_platform";
    static constexpr std::string_view AD_SOURCE = "ad_source";
    static constexpr std::string_view AD_UNIT_NAME = "ad_unit_name";
    static constexpr std::string_view AD_FORMAT = "ad_format";
    // Holds an amount. Where it is money, Google Analytics needs the currency beside it to add up
    // revenue.
    static constexpr std::string_view VALUE = "value";
    static constexpr std::string_view CURRENCY = "currency";
    static constexpr std::string_view SOURCE = "source";
    static constexpr std::string_view VIRTUAL_CURRENCY_NAME = "virtual_currency_name";
    static constexpr std::string_view ITEM_NAME = "item_name";
    // Has the same text as ID below, so an event that was given both would hold two entries named
    // id. The LogEvent overload with a lone value uses this key too.
    static constexpr std::string_view INDEX = "id";
    static constexpr std::string_view ID = "id";
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view LOCATION = "location";
    static constexpr std::string_view REASON = "reason";
    static constexpr std::string_view PLACEMENT = "placement";
    // The text is just type, without the level that the constant's name suggests.
    static constexpr std::string_view LEVEL_TYPE = "type";
    static constexpr std::string_view MEDIA_SOURCE = "media_source";
    static constexpr std::string_view CAMPAIGN = "campaign";
    // LogEventAccumulated adds the count and the connection by itself, so its callers leave both
    // out of their own list.
    static constexpr std::string_view ACCUMULATED_COUNT = "accumulated_count";
    static constexpr std::string_view CONNECTION = "connection";
    static constexpr std::string_view SONG_NAME = "song_name";
    // Progress and last note are sent as whole numbers, while the song's order goes out as text
    // from GetSongOrder.
    static constexpr std::string_view SONG_PROGRESS = "song_progress";
    static constexpr std::string_view SONG_LAST_NOTE = "song_last_note";
    static constexpr std::string_view SONG_UNLOCK_TYPE = "song_unlock_type";
    // Filled from TrackingManager::LevelType, which starts as main and is replaced when a song
    // starts with a play type that is not empty.
    static constexpr std::string_view SONG_PLAY_TYPE = "song_play_type";
    static constexpr std::string_view SONG_MODE = "song_mode";
    static constexpr std::string_view SONG_ORDER = "song_order";
    // The song reports put their reason here and not under REASON, so a query for reason does not
    // find why a song ended.
    static constexpr std::string_view DIE_REASON = "die_reason";
    static constexpr std::string_view REVENUE = "revenue";
    // The singular day_played is an event parameter; the user property in ZKTrackingEvent is the
    // plural days_played.
    static constexpr std::string_view DAY_PLAYED = "day_played";
};

// Fixed texts for parameter values, not keys. Two of them are also defaults: main is the first
// LevelType, and normal stands in for an empty song mode.
struct TrackingEventParameterValue
{
    static constexpr std::string_view MAIN = "main";
    static constexpr std::string_view ONLINE = "online";
    static constexpr std::string_view OFFLINE = "offline";
    static constexpr std::string_view UNKNOWN = "unknown";
    static constexpr std::string_view COIN = "coin";
    static constexpr std::string_view HOME = "home";
    static constexpr std::string_view RESULT = "result";
    static constexpr std::string_view REPLAY = "replay";
    static constexpr std::string_view NEXT_SONG = "next_song";
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view UPLOAD = "upload";
};

// The user properties that the profile sets once in a launch.
struct ZKTrackingEvent
{
    // The value is shortened to retent_type, so the reports have to be searched for that text.
    static constexpr std::string_view RETENTION_TYPE = "retent_type";
    static constexpr std::string_view DAYS_PLAYED = "days_played";
    // Shares its text with the event parameter LEVEL, but describes the user and not a single
    // event.
    static constexpr std::string_view LEVEL = "level";
};
} // namespace Zendrik
