// The section "Analytics" of the settings: how the stand-ins for analytics and remote configuration behave.
#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace Services
{
struct AnalyticsSettings
{
    static AnalyticsSettings Read();

    bool IsAvailable = true; // false fails the dependency check
    bool FailsFetch = false;
    std::string RemoteConfigURL;
    float AnswerSeconds = 0;
    int JournalLimitBytes = 0;
};
BOOST_DESCRIBE_STRUCT(AnalyticsSettings, (),
                      (IsAvailable, FailsFetch, RemoteConfigURL, AnswerSeconds, JournalLimitBytes))
} // namespace Services
