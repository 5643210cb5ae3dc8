/*
 * Copies the road's list of fish when input is polled, and on a taken-note event turns the first
 * eaten fish in that copy into a timed record.
 */
#include "tools/Driver/NoteLog.h"

#include "engine/Core/Input.h"
#include "engine/Core/Time.h"
#include "engine/Host/Headless.h"
#include "framework/Observer/EventDispatcher.h"
#include "game/MainGame/Notes/NoteFish.h"
#include "game/MainGame/Run/PoolContainer.h"

namespace Drive
{
using namespace Zendrik::Tunefurs;

NoteLog::NoteLog()
{
    Use<Input>().Polling.Add(*this, [this] { Watch(); });
    RegisterListener(*this, TunefursEventID::OnTakedNote, &NoteLog::OnProgress);
}

void NoteLog::Watch()
{
    // Without a road the last copy stays, so a late event can still be matched.
    if (const PoolContainer* road = PoolContainer::Instance.Get())
        m_watched = road->listFishes;
}

void NoteLog::OnProgress()
{
    const auto eaten = std::ranges::find_if(m_watched, [](const auto& fish) { return fish && fish->IsEaten(); });
    if (eaten == m_watched.end())
        return;
    const TileData& tile = (*eaten)->Tile();
    m_taken.push_back({tile.indexNote, tile.startTime, HeadlessClock() - Time::Lag()});
    // Two events between polls thus log two different fish, not the first one twice.
    m_watched.erase(eaten);
}
} // namespace Drive
