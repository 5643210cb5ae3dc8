/*
 * Tries the style's full size first, then ever smaller ones, and breaks and shapes the text anew
 * for each until the block fits. If none fits, the last and smallest attempt is cut down: lines
 * are dropped from the bottom, and what is too wide or stands before dropped text gets an
 * ellipsis. Line widths are in ems throughout, so the box is divided by the font size to compare
 * with them, and Measure multiplies them back into units.
 */
#include "engine/UI/TextBlock.h"

#include "engine/Core/Utf8.h"

namespace Engine
{
namespace
{
// With steps of 0.95 this allows ten sizes, the last at 0.95^9 = 0.63: a 48 unit style ends at
// about 30.
constexpr float SMALLEST_SHARE = 0.62f; // of the style's size
constexpr float SHRINK_STEP = 0.95f;
constexpr float SLACK = 0.01f; // units; a box that hugs its text holds it in spite of rounding
constexpr std::string_view ELLIPSIS = "…";

using Lines = std::vector<std::string_view>;

// Greedy: `end` is the space after the last word taken and `next` the one after the word on trial.
// The whole stretch is shaped again each time. A line's first word is taken untested, so a word
// wider than `width` gets a line to itself, for SetText to shrink or truncate.
void AppendWrapped(Lines& lines, const Typeface& typeface, std::string_view paragraph, float width)
{
    std::size_t start = 0;
    std::size_t end = std::min(paragraph.find(' '), paragraph.size());
    while (end < paragraph.size())
    {
        const std::size_t next = std::min(paragraph.find(' ', end + 1), paragraph.size());
        if (typeface.Shape(paragraph.substr(start, next - start)).Width > width)
        {
            lines.push_back(paragraph.substr(start, end - start));
            // Skips the space at the break, which belongs to neither line.
            start = end + 1;
        }
        end = next;
    }
    lines.push_back(paragraph.substr(start));
}

// `width` is in ems.
Lines Break(const Typeface& typeface, std::string_view text, bool wraps, float width)
{
    Lines lines;
    // `<=` lets an empty text, or one that ends in a newline, give an empty last line: "a\n"
    // becomes "a" and "".
    for (std::size_t start = 0; start <= text.size();)
    {
        const std::string_view paragraph = text.substr(start, text.find('\n', start) - start);
        if (wraps)
            AppendWrapped(lines, typeface, paragraph, width);
        else
            lines.push_back(paragraph);
        start += paragraph.size() + 1;
    }
    return lines;
}

// The longest beginning of the text that fits with an ellipsis after it.
ShapedLine Truncate(const Typeface& typeface, std::string_view text, float width)
{
    // Byte offsets at which the text may end: after whole characters, but not after a space. "ab
    // cd" gives 0, 1, 2, 4 and 5.
    std::vector<std::size_t> cuts{0};
    for (std::size_t end = 0; end < text.size();)
    {
        end += Utf8::ReadAt(text, end).Size;
        if (text[end - 1] != ' ')
            cuts.push_back(end);
    }

    const auto cutAt = [&](std::size_t cut) { return typeface.Shape(std::string(text.substr(0, cut)) += ELLIPSIS); };
    const auto fits = [&](std::size_t cut) { return cutAt(cut).Width <= width; };
    // A binary search, which relies on the width growing with the cut. Cut 0 is left out of it, so
    // the ellipsis stands alone when not even one character fits.
    return cutAt(*(std::partition_point(cuts.begin() + 1, cuts.end(), fits) - 1));
}

// The outline widens the block on both sides but adds no height. Two lines, the wider of 5 ems,
// with an outline of 0.1 at size 40 measure 208 by 96.
Vec2 Measure(const TextBlock& block, float outline)
{
    float width = 0;
    for (const ShapedLine& line : block.Lines)
        width = std::max(width, line.Width);
    return Vec2(width + 2 * outline, static_cast<float>(block.Lines.size()) * Typeface::LINE_HEIGHT) * block.FontSize;
}
} // namespace

TextBlock SetText(const Typeface& typeface, std::string_view text, const TextStyle& style, Vec2 box)
{
    box += SLACK;
    TextBlock block;
    Lines lines;
    float width = 0;
    for (float share = 1; share >= SMALLEST_SHARE; share *= SHRINK_STEP)
    {
        block.FontSize = style.Size * share;
        width = box.x / block.FontSize - 2 * style.Outline;
        lines = Break(typeface, text, style.Wraps, width);
        block.Lines.clear();
        for (const std::string_view line : lines)
            block.Lines.push_back(typeface.Shape(line));
        block.Size = Measure(block, style.Outline);

        // A single line may be set solid, without the space that would part it from the next.
        const float height = lines.size() == 1 ? block.FontSize : block.Size.y;
        // At size 48 a single line passes in a box 50 high, although its Size.y is 57.6.
        if (block.Size.x <= box.x && height <= box.y)
            return block;
    }

    // One line stays, however low the box. `lines` keeps its full count, by which the loop below
    // can tell that some were dropped.
    while (block.Lines.size() > 1 && Measure(block, style.Outline).y > box.y)
        block.Lines.pop_back();
    for (std::size_t i = 0; i < block.Lines.size(); ++i)
        if (block.Lines[i].Width > width || (i + 1 == block.Lines.size() && i + 1 < lines.size()))
        {
            block.Lines[i] = Truncate(typeface, lines[i], width);
            block.IsTruncated = true;
        }
    block.Size = Measure(block, style.Outline);
    return block;
}
} // namespace Engine
