// The song list popup's look: a sheet with the tags and the rows, under a band with the record player.
#pragma once

#include "framework/Namespace.h"

namespace Zendrik::Tunefurs::UI
{
// From the top of the board to the sheet. In the home scene the band is see-through, and the cat stands in it.
inline constexpr float SONG_SHEET_TOP = 640;
} // namespace Zendrik::Tunefurs::UI
