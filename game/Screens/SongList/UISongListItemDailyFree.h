// The row of the daily song, which can be played without being owned. It counts down to the song's change.
#pragma once

#include "game/Screens/SongList/QP_UISongListItem.h"

#include <chrono>

namespace Zendrik::Tunefurs::UI
{
class UISongListItemDailyFree final : public QP_UISongListItem
{
public:
    Handle<Text> m_txtTime;

    void SetUp(SongRef song, SpriteRef sprDisk, int index) override;

protected:
    void Update() override;

private:
    void Tick();

    std::chrono::seconds m_timeRemaining{0};
    float m_countTimeUpdate = 0; // seconds since the last tick
};
} // namespace Zendrik::Tunefurs::UI
