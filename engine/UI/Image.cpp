/*
 * Draws a sprite in the way its mode asks for, as one quad, nine quads, a fan or a rounded shape.
 * Draw first settles the area and the colour, then hands both to a helper or straight to the
 * painter.
 */
#include "engine/UI/Image.h"

#include "engine/UI/Painter.h"

namespace Engine
{
namespace
{
Rect Fitted(Vec2 size, const Rect& bounds)
{
    // The smaller ratio wins: a 200 by 100 sprite in a 100 by 100 rectangle becomes 100 by 50.
    const Vec2 ratio = bounds.Size() / size;
    return Rect::Around(bounds.Center(), size * std::min(ratio.x, ratio.y));
}

void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& bounds, float border, Color color)
{
    // In a rectangle narrower than two borders the corners shrink until they meet: a border of 20
    // in a width of 30 is shown as 15.
    const float seen = std::min({border, bounds.Size().x / 2, bounds.Size().y / 2});
    const std::array edges{bounds.Min, bounds.Min + seen, bounds.Max - seen, bounds.Max};
    // Shares of the sprite, cut at the full border even where less room is left: 20 of 100 pixels
    // gives 0.2 and 0.8.
    const std::array cuts{Vec2(0), border / sprite.Size, 1.0f - border / sprite.Size, Vec2(1)};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            painter.Picture(sprite, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}}, color,
                            {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}});
}

void DrawSector(Painter& painter, const Sprite& sprite, const Rect& bounds, float amount, Color color)
{
    std::vector<Vertex> fan;
    const auto add = [&](Vec2 share) { fan.push_back({{bounds.Min + share * bounds.Size(), 0}, share, color}); };
    const auto addEdgePoint = [&](float turns) {
        const Vec2 heading(std::sin(turns * 2 * PI), std::cos(turns * 2 * PI));
        // Dividing by the larger component pushes the point from the circle out to the square: an
        // eighth of a turn lands on the corner (1, 1).
        add(0.5f + 0.5f * heading / std::max(std::abs(heading.x), std::abs(heading.y)));
    };

    add(Vec2(0.5f));
    // Steps of an eighth hit every corner on the way. An amount of 0.3 gives points at 0, 0.125
    // and 0.25, and the last one at 0.3. An amount of 0 leaves two points in all, which make no
    // triangle.
    for (float turns = 0; turns < amount; turns += 0.125f)
        addEdgePoint(turns);
    addEdgePoint(amount);
    painter.Fan(fan, &sprite);
}
} // namespace

void Image::SetNativeSize()
{
    if (Picture)
        Object().Get<RectTransform>().SizeDelta = Picture->Size;
}

void Image::Draw(Painter& painter, const Rect& bounds)
{
    if (!Picture || bounds.IsEmpty())
        return;
    // The tint's alpha is not used here; the fade comes from the alpha given to Painter::Begin.
    const Color color = Tint.WithAlpha(1);
    const float amount = Clamp01(FillAmount);
    const Rect area = Mode == ImageMode::Fit ? Fitted(Picture->Size, bounds) : bounds;

    // The sliced and filled modes are taken first, so a corner radius has no effect on them.
    if (Mode == ImageMode::Sliced)
        DrawSliced(painter, *Picture, area, Border, color);
    else if (Mode == ImageMode::FilledRadial)
        DrawSector(painter, *Picture, area, amount, color);
    else if (Mode == ImageMode::FilledHorizontal)
        painter.Picture(*Picture, {area.Min, area.Min + area.Size() * Vec2(amount, 1)}, color, {Vec2(0), {amount, 1}});
    else if (Mode == ImageMode::FilledVertical)
        painter.Picture(*Picture, {area.Min, area.Min + area.Size() * Vec2(1, amount)}, color, {Vec2(0), {1, amount}});
    else if (CornerRadius > 0)
        painter.RoundedPicture(*Picture, area, CornerRadius, color);
    else
        painter.Picture(*Picture, area, color);
}
} // namespace Engine
