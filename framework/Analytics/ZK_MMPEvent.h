// The names by which the measurement partners know events and their values.
#pragma once

#include <string_view>

namespace Zendrik::Analytics::ZK_MMPEvent
{
// The first group names events, and the group from REVENUE on names the values sent with them.
// AppsFlyer has predefined names that begin with af_, and af_revenue is the one from which it
// counts revenue, so such texts must stay exact.
struct AppsFlyerEvent
{
    static constexpr std::string_view CUSTOM_EVENT = "af_custom_event";
    static constexpr std::string_view ADS_INTERS_SHOW = "af_ads_interstitial_show";
    static constexpr std::string_view ADS_REWARDED_SHOW = "af_ads_rewarded_show";
    static constexpr std::string_view LEVEL_START = "af_level_start";
    static constexpr std::string_view LEVEL_FAIL = "af_level_fail";
    static constexpr std::string_view LEVEL_COMPLETED = "af_level_completed";
    static constexpr std::string_view USER_JOURNEY = "af_user_journey";
    static constexpr std::string_view CURRENCY_EARN = "af_currency_earn";
    static constexpr std::string_view CURRENCY_SPEND = "af_currency_spend";
    static constexpr std::string_view TUTORIAL_COMPLETION = "af_tutorial_completion";
    static constexpr std::string_view LEVEL_ACHIEVED = "af_level_achieved";

    // Belongs together with CURRENCY below, which tells AppsFlyer in what currency the amount is
    // given.
    static constexpr std::string_view REVENUE = "af_revenue";
    static constexpr std::string_view LEVEL = "af_level";
    static constexpr std::string_view ID = "af_id";
    static constexpr std::string_view CONTENT_ID = "af_content_id";
    static constexpr std::string_view CURRENCY = "af_currency";
    static constexpr std::string_view PLACEMENT = "af_placement";
    static constexpr std::string_view VALUE = "af_value";
    // The song reports send the song's SongNameDownload under this key, so the partner can tell
    // songs apart beside their order number.
    static constexpr std::string_view NAME = "af_name";
    static constexpr std::string_view TYPE = "af_type";
    static constexpr std::string_view TUTORIAL_ID = "af_tutorial_id";
    static constexpr std::string_view SUCCESS = "af_success";
    static constexpr std::string_view SCORE = "af_score";
};

// Plain keys without the af_ beginning. Some have the same text as those in
// TrackingEventParameterName, such as value and id, but they are separate constants, so a change
// there does not carry over to here.
struct AdjustEvent
{
    static constexpr std::string_view CURRENCY = "currency";
    static constexpr std::string_view VALUE = "value";
    static constexpr std::string_view ID = "id";
    static constexpr std::string_view LEVEL_NAME = "level_name";
    static constexpr std::string_view LEVEL_SUB = "level_sub";
    static constexpr std::string_view SOURCE = "source";
};
} // namespace Zendrik::Analytics::ZK_MMPEvent
