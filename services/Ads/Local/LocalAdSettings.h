// The section "Ads" of the settings: how the local ad network behaves. Its seconds are real ones.
#pragma once

#include <boost/describe/class.hpp>

#include <map>
#include <string>

namespace Services
{
namespace AdOutcome
{
inline constexpr std::string_view SKIP = "skip";               // a rewarded ad closes by itself before its reward
inline constexpr std::string_view LATE_REWARD = "late_reward"; // the reward comes after the ad has closed
inline constexpr std::string_view NO_FILL = "no_fill";
inline constexpr std::string_view DISPLAY_FAILURE = "display_failure";
inline constexpr std::string_view START_FAILURE = "start_failure";
} // namespace AdOutcome

struct LocalAdSettings
{
    std::string Outcome; // an AdOutcome; with any other, such as "reward", all goes well
    float StartSeconds = 0;
    float LoadSeconds = 0;
    float RewardSeconds = 0;
    float LateRewardSeconds = 0;
    float RefreshSeconds = 0;              // of a view on screen
    std::map<std::string, double> Revenue; // US dollars for an impression, by format
};
BOOST_DESCRIBE_STRUCT(LocalAdSettings, (),
                      (Outcome, StartSeconds, LoadSeconds, RewardSeconds, LateRewardSeconds, RefreshSeconds, Revenue))
} // namespace Services
