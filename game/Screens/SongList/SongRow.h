// The looks of a song's row.
#pragma once

#include "engine/Scene/Template.h"
#include "framework/UI/Kit/Theme.h"
#include "game/Screens/SongList/QP_UISongListItem.h"

namespace Zendrik::Tunefurs::UI
{
// By SongDifficult.
inline constexpr std::array DIFFICULTY_COLORS{Palette::MINT, Palette::SKY, Palette::TANGERINE, Palette::CORAL};

extern const Template SONG_ROW;
extern const Template DAILY_SONG_ROW;

// A row that stands alone, as in a popup: it shows a song and has no buttons. At least 700 by 222.
QP_UISongListItem& AddSongCard(GameObject& parent, const Place& place);
} // namespace Zendrik::Tunefurs::UI
