// Colours as text: "#RRGGBB", "#RRGGBBAA" or a name from the resource "Palette".
#pragma once

#include "engine/Core/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
std::optional<Color> ParseColor(std::string_view text);
std::string ToHex(Color color);
} // namespace Engine
