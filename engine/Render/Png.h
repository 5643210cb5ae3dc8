// Pictures to and from the bytes of a PNG file.
#pragma once

#include "engine/Core/Result.h"
#include "engine/Render/Texture.h"

#include <string_view>

namespace Engine
{
// From the header alone.
Result<glm::ivec2> PngSize(std::string_view png);

Result<Pixels> DecodePng(std::string_view png);
std::string EncodePng(const Pixels& pixels);
} // namespace Engine
