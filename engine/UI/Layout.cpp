/*
 * Places flowing children in lines and, if asked, fits its own rectangle round them. Rebuild
 * measures the children, breaks them into lines, sums up the content, hugs it and only then hands
 * out slots, since alignment needs the final size. Nested layouts are settled from the inside out,
 * because measuring a child resizes it first.
 */
#include "engine/UI/Layout.h"

#include "engine/UI/RectTransform.h"

#include <span>

namespace Engine
{
namespace
{
struct Item
{
    RectTransform* Rectangle;
    Vec2 Size;
};

struct Line
{
    std::size_t First = 0;
    std::size_t Count = 0;
    float Length = 0;
    float Thickness = 0;
};

std::vector<Item> MeasureChildren(const GameObject& parent, Vec2 parentSize)
{
    std::vector<Item> items;
    for (const auto& child : parent.Children())
    {
        RectTransform* rect = child->Find<RectTransform>();
        if (!rect || !rect->Flows || !child->IsActiveSelf())
            continue;
        // Must come before SizeWithin, or the parent would place the child by its old size.
        if (SelfSizing* sizing = child->Find<SelfSizing>())
            sizing->Resize();
        items.push_back({rect, rect->SizeWithin(parentSize)});
    }
    return items;
}

std::vector<Line> BreakIntoLines(const std::vector<Item>& items, int along, float spacing, float maxLength)
{
    std::vector<Line> lines;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const Vec2 size = items[i].Size;
        // A child longer than the whole line still gets a line, of its own. The check for empty
        // must stay first, as there is no back() to read yet.
        if (lines.empty() || lines.back().Length + spacing + size[along] > maxLength)
            lines.push_back({.First = i, .Length = -spacing});
        Line& line = lines.back();
        line.Count += 1;
        line.Length += spacing + size[along];
        line.Thickness = std::max(line.Thickness, size[1 - along]);
    }
    return lines;
}
} // namespace

void Layout::Rebuild()
{
    const int along = IndexOf(Direction);
    const int across = 1 - along;
    const Vec2 padding = PaddingStart + PaddingEnd;
    Vec2 size = SizeOf(Object());

    const std::vector<Item> items = MeasureChildren(Object(), size);
    // Lines are broken by the size from before hugging; an infinite length keeps everything on one
    // line.
    const std::vector<Line> lines = BreakIntoLines(items, along, Spacing, Wraps ? (size - padding)[along] : INFINITY);

    Vec2 content(0);
    for (const Line& line : lines)
    {
        content[along] = std::max(content[along], line.Length);
        content[across] += line.Thickness + (line.First > 0 ? Spacing : 0);
    }
    // The local size is updated along with the rectangle, because the slots below are computed
    // from it.
    if (HugsWidth)
        size.x = Object().Get<RectTransform>().SizeDelta.x = content.x + padding.x;
    if (HugsHeight)
        size.y = Object().Get<RectTransform>().SizeDelta.y = content.y + padding.y;

    // The pen runs from the top left corner, y down.
    const Vec2 room = size - padding;
    Vec2 pen = PaddingStart + (room - content) * Alignment;
    for (const Line& line : lines)
    {
        // Each line is aligned by its own length: a line of 60 in a room of 100 starts 20 in at an
        // alignment of 0.5.
        pen[along] = PaddingStart[along] + (room[along] - line.Length) * Alignment[along];
        for (const Item& item : std::span(items).subspan(line.First, line.Count))
        {
            Vec2 center = pen + item.Size * 0.5f;
            center[across] += (line.Thickness - item.Size[across]) * Alignment[across];
            // From y down at the top left corner to y up at the centre: in a size of 100 by 50,
            // (30, 10) becomes (-20, 15).
            item.Rectangle->Slot = Vec2(center.x - size.x / 2, size.y / 2 - center.y);
            pen[along] += item.Size[along] + Spacing;
        }
        pen[across] += line.Thickness + Spacing;
    }
}

void Layout::LateUpdate()
{
    const RectTransform* rect = Object().Find<RectTransform>();
    // The parent's layout reaches this one through Resize, at the moment it needs the size, so a
    // second rebuild here would be wasted.
    const bool isRebuiltByParent = rect && rect->Flows && Object().Parent()->Find<Layout>();
    if (!isRebuiltByParent)
        Rebuild();
}
} // namespace Engine
