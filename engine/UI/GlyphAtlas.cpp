/*
 * Packs glyphs into one texture on shelves, filled from left to right and stacked downwards. Find
 * rounds the request to a key and returns the stored entry, or has the glyph rasterized and
 * inserted. Nothing is evicted singly: when a glyph no longer fits, the atlas counts as full until
 * Clear.
 */
#include "engine/UI/GlyphAtlas.h"

#include "engine/Core/Services.h"

#include <utility>

namespace Engine
{
namespace
{
constexpr int MARGIN = 2;           // clear pixels round a glyph, for its edge to fade into
constexpr float LARGEST_SIZE = 256; // beyond it a glyph is magnified
constexpr float OUTLINE_STEPS = 4;  // to a pixel

Pixels WhiteWithMargin(const GlyphBitmap& bitmap)
{
    Pixels pixels{bitmap.Width + 2 * MARGIN, bitmap.Height + 2 * MARGIN};
    // Colour is white even where alpha is 0, so filtering at the glyph's edge does not mix in a
    // dark fringe.
    pixels.Bytes.assign(4 * pixels.Width * pixels.Height, 255);
    for (int y = 0; y < pixels.Height; ++y)
        for (int x = 0; x < pixels.Width; ++x)
        {
            const bool isInside = std::min({x, y, pixels.Width - 1 - x, pixels.Height - 1 - y}) >= MARGIN;
            pixels.Bytes[4 * (y * pixels.Width + x) + 3] =
                isInside ? bitmap.Coverage[(y - MARGIN) * bitmap.Width + x - MARGIN] : 0;
        }
    return pixels;
}
} // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(GlyphId glyph, float size, float outline)
{
    const float drawnSize = std::clamp(std::round(size), 1.0f, LARGEST_SIZE);
    // The outline shrinks with the glyph: size 512 with outline 8 is drawn at 256 with outline 4,
    // which is 16 steps.
    const float outlineSteps = std::round(outline * drawnSize / size * OUTLINE_STEPS);
    // Four fields of 16 bits each; a value must stay within its field, or two glyphs could share a
    // key.
    const std::uint64_t key = std::uint64_t(glyph.Face) << 48 | std::uint64_t(glyph.Index) << 32 |
                              std::uint64_t(drawnSize) << 16 | std::uint64_t(outlineSteps);

    // Empty results are stored too, so a blank or refused glyph is not rasterized again before
    // Clear. References into the map stay valid as it grows, but not past Clear.
    const auto [found, isNew] = m_entries.try_emplace(key);
    if (isNew)
        found->second = Insert(Use<Typeface>().Rasterize(glyph, drawnSize, outlineSteps / OUTLINE_STEPS), drawnSize);
    return found->second;
}

void GlyphAtlas::Clear()
{
    m_entries.clear();
    // The sheet keeps its old pixels, which later glyphs overwrite, so entries found earlier must
    // not be drawn any more.
    m_penX = m_shelfTop = m_shelfHeight = 0;
    m_isFull = false;
}

GlyphAtlas::Entry GlyphAtlas::Insert(const GlyphBitmap& bitmap, float size)
{
    if (bitmap.Coverage.empty())
        return {};
    Pixels pixels = WhiteWithMargin(bitmap);
    const Vec2 extent(pixels.Width, pixels.Height);
    if (m_penX + pixels.Width > SIDE)
    {
        m_shelfTop += std::exchange(m_shelfHeight, 0);
        m_penX = 0;
    }
    // Stays set once true, so even a smaller glyph that would still fit is refused.
    m_isFull |= m_shelfTop + pixels.Height > SIDE;
    if (m_isFull)
        return {};

    const int left = std::exchange(m_penX, m_penX + pixels.Width);
    m_shelfHeight = std::max(m_shelfHeight, pixels.Height);
    m_sheet->Write(left, m_shelfTop, std::move(pixels));

    // The outermost pixels are left out, so that filtering never reaches a neighbour.
    const Vec2 topLeft(bitmap.Left - MARGIN, bitmap.Top + MARGIN);
    // Of the two margin pixels one is kept on each side, for the edge to fade into.
    const Rect area = Rect{topLeft - Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)}.Grown(-1);
    const Rect texels = Rect{Vec2(0), extent}.Moved({left, m_shelfTop}).Grown(-1);
    // Rows of the sheet run downwards, so the lower left corner takes the larger y.
    return {{area.Min / size, area.Max / size},
            {Vec2(texels.Min.x, texels.Max.y) / Vec2(SIDE), Vec2(texels.Max.x, texels.Min.y) / Vec2(SIDE)}};
}
} // namespace Engine
