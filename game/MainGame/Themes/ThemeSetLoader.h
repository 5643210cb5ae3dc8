// Makes a theme set out of the files under assets/Themes. A theme is one look of one place:
//
//     Default/, Special/    the sets: lists of places and looks
//     PLACE/Place.json      its looks' haze and accent colours, and its particles
//     PLACE/Scenery.json    how the pieces of Scenery.svg stand and move on the horizon; a skin for each look
//     PLACE/*.svg           Road, Floor, Props and Scenery
//     PLACE/LOOK.css        the colours in which the build draws those, and Shapes/, into PLACE/LOOK/
//     Effects.json          the hit effects, which every place fills with its own motif and colours
#pragma once

#include "engine/Core/Result.h"
#include "game/MainGame/Themes/ThemesInGameConfig.h"

namespace Zendrik::Tunefurs
{
// Every picture of the set is uploaded with the next frame, so that a change of theme has nothing to wait for.
Result<ThemeDetailConfig> LoadThemeSet(const std::string& path);
} // namespace Zendrik::Tunefurs
