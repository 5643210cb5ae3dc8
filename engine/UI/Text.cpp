/*
 * Sets a string into lines of glyphs and paints them in layers. Block, Resize and Draw all go
 * through SetWithin, which keeps the last block and sets a new one only when the string, style or
 * box differs. Changing a public field is therefore enough; the next use picks it up.
 */
#include "engine/UI/Text.h"

#include "engine/Core/Services.h"
#include "engine/UI/Painter.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/TextBlock.h"

namespace Engine
{
namespace
{
// The outline is drawn again this many times its width lower down, which gives the letters a lip.
constexpr float LIP_DEPTH = 0.55f;
} // namespace

// A block, and what it was set from.
struct Text::Setting
{
    std::string Value;
    TextStyle Style;
    Vec2 Box;
    TextBlock Block;
};

Text::Text(std::string value, const TextStyle& style) : Value(std::move(value)), Style(style) {}

Text::~Text() = default;

// The reference holds until the text is next set anew, which a Draw in another box can also cause.
const TextBlock& Text::Block()
{
    return SetWithin(SizeOf(Object()));
}

void Text::Resize()
{
    if (!HugsWidth && !HugsHeight)
        return;
    const Vec2 size = Block().Size;
    Vec2& sizeDelta = Object().Get<RectTransform>().SizeDelta;
    // Only the hugged sides are written; the other keeps its size and still limits the text.
    sizeDelta = {HugsWidth ? size.x : sizeDelta.x, HugsHeight ? size.y : sizeDelta.y};
}

void Text::Draw(Painter& painter, const Rect& bounds)
{
    const TextBlock& block = SetWithin(bounds.Size());
    const float size = block.FontSize;
    const float outline = Style.Outline * size;
    // Runs from 0 at the left edge through 0.5 in the middle to 1 at the right.
    const float alignment = static_cast<float>(Style.Align) / 2;
    const float lineHeight = Typeface::LINE_HEIGHT * size;

    const auto drawLayer = [&](Color color, float growth, float drop) {
        // Centres the block on y = 0 and the capitals within each line's height. For a block 100
        // high with lines of 50 and capitals of 30, the first baseline is 10, so capitals reach
        // from 10 to 40 in a line from 0 to 50.
        float baseline = (block.Size.y - lineHeight - Typeface::CAPITAL_HEIGHT * size) / 2 - drop;
        for (const ShapedLine& line : block.Lines)
        {
            // Widths and glyph positions are for a font size of 1. The outline's width is kept
            // free at both edges.
            const float left = Lerp(bounds.Min.x + outline, bounds.Max.x - outline - line.Width * size, alignment);
            for (const PlacedGlyph& glyph : line.Glyphs)
                painter.Glyph(glyph.Id, Vec2(left, baseline) + glyph.Position * size, size, growth, color);
            baseline -= lineHeight;
        }
    };
    if (outline > 0)
    {
        // Each layer covers all the lines before the next begins, so no letter's outline falls on
        // its neighbour's fill.
        drawLayer(Style.OutlineColor, outline, outline * LIP_DEPTH);
        drawLayer(Style.OutlineColor, outline, 0);
    }
    drawLayer(Style.Fill * Tint.WithAlpha(1), 0, 0);
}

const TextBlock& Text::SetWithin(Vec2 box)
{
    // A hugged side has no limit. Using the present size there would let Resize's own result
    // squeeze the next setting.
    box = {HugsWidth ? INFINITY : box.x, HugsHeight ? INFINITY : box.y};
    if (!m_setting || m_setting->Value != Value || m_setting->Style != Style || m_setting->Box != box)
        m_setting = std::make_unique<Setting>(Setting{Value, Style, box, SetText(Use<Typeface>(), Value, Style, box)});
    return m_setting->Block;
}
} // namespace Engine
