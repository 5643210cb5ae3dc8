// What analytics hears of a new player: the ads seen, the levels begun and the revenue reached.
#include "framework/Manager/ProfileManager.h"

#include "ads/Core/ZKAdsEvent.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameConfig/ZKGameConfig.h"

#include <fmt/core.h>

#include <algorithm>

namespace Zendrik
{
namespace
{
constexpr int LAST_DAY_TRACKED = 7;

// The first match in list order wins, not the smallest, so the checkpoints must be listed in
// ascending order. With 5, 10, 20 and 10 reached, the next is 20; with 20 reached there is none.
template <class T>
std::optional<T> FirstAbove(const std::vector<T>& checkpoints, T reached)
{
    const auto next = std::ranges::find_if(checkpoints, [reached](T checkpoint) { return checkpoint > reached; });
    return next == checkpoints.end() ? std::nullopt : std::optional(*next);
}

void Report(std::string_view prefix, int checkpoint)
{
    TrackingManager::Instance().LogEvent(fmt::format("{}_{}", prefix, checkpoint));
}
} // namespace

void ProfileManager::TrackingAdsFirst7Day()
{
    // Cleared before the day is checked, so past the last tracked day OnAdsShow finds no
    // checkpoint and counts nothing.
    m_adsCurrentCheckpoint.reset();
    if (CountDayPlayGame() > LAST_DAY_TRACKED)
        return;
    CheckAdsCount();
    for (auto* shown : {&Ads::ZKAdsEvent::Interstitial::OnAdShowEvent, &Ads::ZKAdsEvent::Rewarded::OnAdShowEvent})
        shown->Add(*this, [this](const auto&) { OnAdsShow(); });
}

void ProfileManager::CheckAdsCount()
{
    m_adsCurrentCheckpoint = FirstAbove(ZKGameConfig::Instance().D7_AdsCheckPoint, UserData.D7_AdsCount);
}

void ProfileManager::OnAdsShow()
{
    if (!m_adsCurrentCheckpoint)
        return;
    // The ad that reaches the checkpoint is the one that reports it: with a checkpoint of 5 and a
    // count of 4, this ad makes 5, and CheckAdsCount moves on to the next one above 5.
    if (++UserData.D7_AdsCount >= *m_adsCurrentCheckpoint)
    {
        Report(TrackingEventName::D7_ADS_COUNT, *m_adsCurrentCheckpoint);
        CheckAdsCount();
    }
    // Forced, because an unforced request made during a run is dropped and the count would wait
    // for some later save.
    SaveLocalUserData(true);
}

void ProfileManager::TrackingLevelFirst7Day()
{
    m_levelCurrentCheckpoint.reset();
    if (CountDayPlayGame() <= LAST_DAY_TRACKED)
        CheckLevelStartCount();
}

void ProfileManager::CheckLevelStartCount()
{
    m_levelCurrentCheckpoint =
        FirstAbove(ZKGameConfig::Instance().D7_LevelStartCheckPoint, UserData.D7_LevelStartCount);
}

void ProfileManager::OnLevelStart()
{
    // Without a checkpoint the short circuit also stops the count. The new count is not saved
    // here; it goes out with the next write of the profile.
    if (m_levelCurrentCheckpoint && ++UserData.D7_LevelStartCount >= *m_levelCurrentCheckpoint)
    {
        Report(TrackingEventName::D7_LEVEL_COUNT, *m_levelCurrentCheckpoint);
        CheckLevelStartCount();
    }
}

void ProfileManager::TrackingUserData()
{
    // These two calls set the day and the checkpoint that LTVAddRevenue works with. Until they
    // have run, it ignores all revenue.
    LTVCheckDay();
    LTVCheckCheckpoint();
}

void ProfileManager::LTVCheckDay()
{
    const int day = CountDayPlayGame();
    const bool counts = std::ranges::count(ZKGameConfig::Instance().ListLTVDay, day) > 0;
    m_dayCountLTV = counts ? std::optional(day) : std::nullopt;
}

void ProfileManager::LTVCheckCheckpoint()
{
    m_ltvCurrentCheckpoint = FirstAbove(ZKGameConfig::Instance().ListLTVCheckpoint, UserData.LTVCurrent);
}

double ProfileManager::LTVCheckCheckpointPassed() const
{
    // Keeps the last checkpoint that the revenue has reached, or 0 if there is none, and so relies
    // on ascending order as well.
    double passed = 0;
    for (const double checkpoint : ZKGameConfig::Instance().ListLTVCheckpoint)
        if (checkpoint <= UserData.LTVCurrent)
            passed = checkpoint;
    return passed;
}

void ProfileManager::LTVAddRevenue(double revenue)
{
    if (!m_ltvCurrentCheckpoint)
        return;
    UserData.LTVCurrent += revenue;
    // On a day that is not listed the sum still grows, but nothing is reported and the checkpoint
    // stays.
    if (UserData.LTVCurrent < *m_ltvCurrentCheckpoint || !m_dayCountLTV)
        return;
    // One payment may pass several checkpoints, and only the highest is reported: with 1, 2, 5 and
    // a sum going from 0.5 to 3, that is 2, and the next to wait for is 5.
    LTVCheckCheckpoint();
    TrackingManager::Instance().LogLTVCheckPoint(*m_dayCountLTV, LTVCheckCheckpointPassed());
}
} // namespace Zendrik
