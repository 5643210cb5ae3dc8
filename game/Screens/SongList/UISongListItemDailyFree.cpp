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
    m_changeTime = GameManager::DailySongChangeTime();
    m_timeRemaining.reset();
    Tick();
}

// Read from the clock at every frame, so that no time is lost on the screen or in the background.
void UISongListItemDailyFree::Tick()
{
    // A new draw, the only thing that moves the change time, can come no sooner than the change itself.
    const DateTime now = Use<WallClock>().Now();
    if (!m_changeTime || now >= *m_changeTime)
        m_changeTime = GameManager::DailySongChangeTime();

    // The song stays the daily one for a whole day from its draw, whatever the calendar says. The clock tells whole
    // seconds, and a part of the next may have passed too: one is taken off, so that the row shows the whole seconds
    // surely left.
    const std::chrono::seconds left = m_changeTime ? std::max(*m_changeTime - now - 1s, 0s) : 0s;
    if (std::exchange(m_timeRemaining, left) == left)
        return;
    const std::chrono::hh_mm_ss shown(left);
    m_txtTime->Value = fmt::format("Refresh in: {:02}:{:02}:{:02}", shown.hours().count(), shown.minutes().count(),
                                   shown.seconds().count());
}
} // namespace Zendrik::Tunefurs::UI
