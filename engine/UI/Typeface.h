// The game's one typeface, with a fall-back for the scripts that it lacks: shapes text and draws glyphs. A service.
#pragma once

#include "engine/Core/Math.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine
{
struct GlyphId
{
    std::uint8_t Face = 0;
    std::uint16_t Index = 0;
};

struct PlacedGlyph
{
    GlyphId Id;
    Vec2 Position; // on the baseline
};

// One line, in ems from its left end and in the order in which it is seen.
struct ShapedLine
{
    std::vector<PlacedGlyph> Glyphs;
    float Width = 0;
};

struct GlyphBitmap
{
    int Left = 0; // of the top left pixel, from the glyph's position
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage; // top row first
};

class Typeface
{
public:
    // In ems.
    static constexpr float LINE_HEIGHT = 1.2f;
    static constexpr float CAPITAL_HEIGHT = 0.7f;

    Typeface();
    ~Typeface();

    ShapedLine Shape(std::string_view utf8) const;

    // The glyph at `size` pixels to the em, grown all round by `outline` pixels.
    GlyphBitmap Rasterize(GlyphId glyph, float size, float outline) const;

private:
    struct Faces;

    std::unique_ptr<Faces> m_faces;
};
} // namespace Engine
