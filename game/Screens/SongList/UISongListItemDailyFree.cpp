#include "game/Screens/SongList/UISongListItemDailyFree.h"

#include "engine/Core/DateTime.h"
#include "engine/Core/Services.h"
#include "framework/Manager/GameManager.h"

#include <fmt/core.h>

#include <utility>

namespace Zendrik::Tunefurs::UI
{
using namespace std::chrono_literals;

void UISongListItemDailyFree::SetUp(SongRef song, SpriteRef sprDisk, int index)
{
    if (!song)
        return;
    ShowSong(std::move(song), std::move(sprDisk), index);
    m_timeRemaining.reset();
    Tick();
}

// Read from the clock at every frame, so that no time is lost on the screen or in the background.
void UISongListItemDailyFree::Tick()
{
    // The song stays the daily one for a whole day from its draw, whatever the calendar says. The clock tells whole
    // seconds, and a part of the next may have passed too: one is taken off, so that the row shows the whole seconds
    // surely left.
    const std::optional<DateTime> change = GameManager::DailySongChangeTime();
    const std::chrono::seconds left = change ? std::max(*change - Use<WallClock>().Now() - 1s, 0s) : 0s;
    if (std::exchange(m_timeRemaining, left) == left)
        return;
    const std::chrono::hh_mm_ss shown(left);
    m_txtTime->Value = fmt::format("Refresh in: {:02}:{:02}:{:02}", shown.hours().count(), shown.minutes().count(),
                                   shown.seconds().count());
}
} // namespace Zendrik::Tunefurs::UI
