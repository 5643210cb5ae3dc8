#include "game/Screens/SongList/UISongListItemDailyFree.h"

#include "engine/Core/DateTime.h"
#include "engine/Core/Services.h"
#include "engine/Core/Time.h"
#include "framework/Manager/GameManager.h"

#include <fmt/core.h>

namespace Zendrik::Tunefurs::UI
{
using namespace std::chrono_literals;

void UISongListItemDailyFree::SetUp(SongRef song, SpriteRef sprDisk, int index)
{
    if (!song)
        return;
    ShowSong(std::move(song), std::move(sprDisk), index);
    // The song stays the daily one for a whole day from its draw, whatever the calendar says.
    const std::optional<DateTime> change = GameManager::DailySongChangeTime();
    m_timeRemaining = change ? std::max(*change - Use<WallClock>().Now(), 0s) : 0s;
    Tick();
}

void UISongListItemDailyFree::Update()
{
    m_countTimeUpdate += Time::Delta();
    if (m_countTimeUpdate < 1)
        return;
    m_countTimeUpdate = 0;
    Tick();
}

void UISongListItemDailyFree::Tick()
{
    m_timeRemaining = std::max(m_timeRemaining - 1s, 0s);
    const std::chrono::hh_mm_ss left(m_timeRemaining);
    m_txtTime->Value = fmt::format("Refresh in: {:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(),
                                   left.seconds().count());
}
} // namespace Zendrik::Tunefurs::UI
