// Counting the player's days, and what is offered at most once in each.
#include "framework/Manager/ProfileManager.h"

#include "engine/Core/DateTime.h"
#include "engine/Core/Math.h"
#include "engine/Storage/Preferences.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Manager/GameManager.h"

#include <algorithm>

namespace Zendrik
{
namespace
{
std::string NowAsText()
{
    return ToIso8601(Use<WallClock>().Now());
}

// Empty when the text is no date.
std::optional<int> WholeDaysSince(std::string_view text)
{
    const std::optional<DateTime> then = ParseIso8601(text);
    if (!then)
        return std::nullopt;
    // Counts full periods of 24 hours, not calendar dates, and drops the remainder: 47 hours give
    // 1. A time in the future gives 0 or less.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(Use<WallClock>().Now() - *then).count());
}

// Compares calendar dates. A later date, as after the clock was set back, counts as today, so the
// offer is not repeated.
bool IsTodayOrLater(DateTime time)
{
    return DateOf(time) >= DateOf(Use<WallClock>().Now());
}
} // namespace

// The result is 0 during the first 24 hours. An unreadable start date is replaced by the present
// time, and the count begins again from 0.
int ProfileManager::CountDayPlayGame()
{
    const std::optional<int> days = WholeDaysSince(UserData.FirstTimePlayGame);
    if (!days)
        UserData.FirstTimePlayGame = NowAsText();
    return days.value_or(0);
}

// Counts the days on which the game was played, where CountDayPlayGame counts those that have
// passed. LastTimePlay moves only when a day is counted: after one counted at 20:00, a call at
// 19:00 the next day adds nothing and one at 20:00 adds 1. An absence of five days also adds just
// 1.
int ProfileManager::CountRealDayPlayedGame()
{
    if (UserData.LastTimePlay.empty())
    {
        UserData.LastTimePlay = NowAsText();
        UserData.DaysPlayed = 1;
    }

    const std::optional<int> days = WholeDaysSince(UserData.LastTimePlay);
    if (!days || *days >= 1)
        UserData.LastTimePlay = NowAsText();
    if (!days)
        return 0;
    if (*days >= 1)
        UserData.DaysPlayed = AddClamped(UserData.DaysPlayed, 1);
    return UserData.DaysPlayed;
}

bool ProfileManager::CanShowPopupRate() const
{
    const RemoteConfigDataModel& remote = GameManager::Instance().RemoteConfigData();
    if (UserData.IsRated || UserData.CountShowRate >= remote.RateMaxCountShow || IsTodayShowRateBox())
        return false;
    const auto isGood = [&](const SongScoreDataModel& line) { return line.Star >= remote.RateMinStar; };
    // Each further showing needs one more well-played song: after 2 showings, at least 3 songs
    // must have RateMinStar stars or more.
    return std::ranges::count_if(UserData.ListHighScore, isGood) > UserData.CountShowRate;
}

bool ProfileManager::IsTodayShowRateBox() const
{
    const auto shown = ParseIso8601(Use<Preferences>().GetString(ZKPlayerPrefsDefine::DAILY_SHOW_RATE_US));
    return shown && IsTodayOrLater(*shown);
}

bool ProfileManager::IsTodayShowDailyRewardAuto() const
{
    const std::string text = Use<Preferences>().GetString(ZKPlayerPrefsDefine::DAILY_REWARD_SHOW);
    const std::optional<DateTime> shown = ParseIso8601(text);
    // A text that is no date counts as shown today, and an empty one as not shown.
    // IsTodayShowRateBox differs: there an unreadable date counts as not shown.
    return shown ? IsTodayOrLater(*shown) : !text.empty();
}

// CanShowPopupRate reads both values: the count from the profile limits the showings in total, the
// date from the preferences limits them to one a day.
void ProfileManager::UpdateRateUsCheck()
{
    UserData.CountShowRate = AddClamped(UserData.CountShowRate, 1);
    Use<Preferences>().SetString(ZKPlayerPrefsDefine::DAILY_SHOW_RATE_US, NowAsText());
}
} // namespace Zendrik
