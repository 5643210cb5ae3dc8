// The framework's fixed texts in the player's language.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Zendrik
{
struct ScriptLocalization
{
    using Parameters = std::map<std::string, std::string>; // each value takes the place of "{its name}"

    // Empty for an unknown term. A label orders, joins and wraps right-to-left text itself, so whatever the three RTL
    // arguments say, the text comes in reading order.
    static std::string Get(std::string_view Term, bool FixForRTL = true, int maxLineLengthForRTL = 0,
                           bool ignoreRTLnumbers = true, bool applyParameters = false,
                           const Parameters& localParametersRoot = {}, std::string_view overrideLanguage = {});

    static std::string FAILED() { return Get("FAILED"); }
    static std::string WRITE_YOUR_FEEDBACK() { return Get("WRITE_YOUR_FEEDBACK"); }
    static std::string SUCCESS() { return Get("SUCCESS"); }
    static std::string THANKS_FOR_REVIEW() { return Get("THANKS_FOR_REVIEW"); }
    static std::string NO_ADS_AVAILABLE() { return Get("NO_ADS_AVAILABLE"); }
    static std::string ON() { return Get("ON"); }
    static std::string OFF() { return Get("OFF"); }
    static std::string LOADING() { return Get("LOADING"); }
    static std::string LOGIN_FAILED() { return Get("LOGIN_FAILED"); }
    static std::string NOTICE_LOGIN_FAILED() { return Get("NOTICE_LOGIN_FAILED"); }
    static std::string SONG_UNLOCKED() { return Get("SONG_UNLOCKED"); }
    static std::string STAR() { return Get("STAR"); }
    static std::string COIN() { return Get("COIN"); }
};
} // namespace Zendrik
