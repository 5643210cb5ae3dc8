// The row of the daily song, which can be played without being owned. It counts down to the song's change.
#pragma once

#include "engine/Core/DateTime.h"
#include "game/Screens/SongList/QP_UISongListItem.h"

#include <chrono>
#include <optional>

namespace Zendrik::Tunefurs::UI
{
class UISongListItemDailyFree final : public QP_UISongListItem
{
public:
    Handle<Text> m_txtTime;

    void SetUp(SongRef song, SpriteRef sprDisk, int index) override;

protected:
    void Update() override { Tick(); }

private:
    void Tick();

    std::optional<DateTime> m_changeTime;                // of the song drawn last, as read at set-up or since
    std::optional<std::chrono::seconds> m_timeRemaining; // as shown
};
} // namespace Zendrik::Tunefurs::UI
