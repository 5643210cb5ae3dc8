// Text set in lines, to fit a box.
#pragma once

#include "engine/UI/Text.h"
#include "engine/UI/Typeface.h"

namespace Engine
{
struct TextBlock
{
    std::vector<ShapedLine> Lines;
    float FontSize = 0;
    Vec2 Size{0};
    bool IsTruncated = false;
};

// A side of the box may be infinite.
TextBlock SetText(const Typeface& typeface, std::string_view text, const TextStyle& style, Vec2 box);
} // namespace Engine
