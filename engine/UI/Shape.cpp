/*
 * Paints a box as layers from back to front: shadow, lip, face, gloss and outline, skipping those
 * whose style value is 0. Draw works the geometry out from the bounds, and each layer ends beneath
 * the next, so the order of the calls is what hides the overlaps. Shaded derives the lip's colour
 * from the face.
 */
#include "engine/UI/Shape.h"

#include "engine/UI/Painter.h"

namespace Engine
{
namespace
{
constexpr Color SHADOW = Color::Hex(0x1A0E2C, 0.26f);

// Shade leans to violet rather than to grey, and keeps the colour rich.
Color Shaded(Color color, float depth)
{
    // A pale colour has little hue to keep, and so is given more.
    const float paleness = std::min({color.r, color.g, color.b});
    // Squaring drives the channels apart: 0.9 and 0.3 become 0.81 and 0.09, a ratio of 9 instead
    // of 3.
    const Color squared = color * color;
    const Color rich = Lerp(color, Lerp(squared, squared * squared, paleness * paleness * paleness), 0.6f);
    return Lerp(color, rich * Color{0.84f, 0.76f, 0.82f}, depth).WithAlpha(color.a);
}

void DrawGloss(Painter& painter, const Rect& face, float radius, float strength)
{
    // Measures follow the height up to a limit. A face 100 high has an inset of 7, and the band
    // fills the 45 units below it.
    const float height = face.Size().y;
    const float inset = std::min(height * 0.07f, 10.0f);
    const float side = inset + radius * 0.16f;
    const Rect band{{face.Min.x + side, face.Max.y - height * 0.52f}, face.Max - Vec2(side, inset)};
    painter.RoundedBox(band, radius, WHITE.WithAlpha(0.42f * strength), WHITE.WithAlpha(0.1f * strength));

    const Color glint = WHITE.WithAlpha(0.8f * strength);
    const Vec2 size = Vec2(0.2f, 0.1f) * std::min(height, 130.0f);
    const Vec2 corner(band.Min.x + size.x * 0.55f, band.Max.y - size.y * 1.55f);
    // Narrow faces go without the glint: at a height of 100 it is 20 wide, and the band must be
    // wider than 160.
    if (band.Size().x > 8 * size.x)
        painter.RoundedBox({corner, corner + size}, ShapeStyle::ROUND, glint, glint);
}
} // namespace

void Shape::Draw(Painter& painter, const Rect& bounds)
{
    if (bounds.IsEmpty())
        return;
    // Max is half the size, as bounds are centred on 0. ROUND on a box of 200 by 80 comes down to
    // 40, a pill.
    const float radius = std::min({Style.Radius, bounds.Max.x, bounds.Max.y});
    if (Style.Shadow > 0)
        painter.RoundedBox(bounds.Moved({0, -Style.Shadow}), radius, SHADOW, SHADOW, Style.Shadow);

    // The face reaches under the outline, so that no seam shows between them.
    Rect face = bounds.Grown(-Style.Outline / 2);
    const float faceRadius = std::max(0.0f, radius - Style.Outline / 2);
    const Color top = Tint.WithAlpha(1);
    const Color bottom = BottomTint.value_or(top);
    if (Style.Lip != 0)
    {
        // Half the outline already covers the face's edge, so the lip is deeper by that much. With
        // an outline of 4 and a lip of 6 the face draws back by 8, and 6 remain to be seen.
        const float depth = std::abs(Style.Lip) + Style.Outline / 2;
        // Tall enough for whole round corners, whose far half hides behind the face, but never
        // taller than the face was.
        const float height = std::min(2 * faceRadius + depth, face.Size().y);
        Rect lip = face;
        if (Style.Lip > 0)
        {
            lip.Max.y = lip.Min.y + height;
            face.Min.y += depth;
        }
        else
        {
            lip.Min.y = lip.Max.y - height;
            face.Max.y -= depth;
        }
        // The shade is taken from the end of the gradient that the lip adjoins.
        const Color shade = Style.Lip > 0 ? Shaded(bottom, Style.Gloss > 0 ? 1 : 0.7f) : Shaded(top, 0.55f);
        painter.RoundedBox(lip, faceRadius, shade, shade);
    }
    painter.RoundedBox(face, faceRadius, top, bottom);

    // Shrunk by the other half of the outline, so the gloss stays within its inner edge.
    if (Style.Gloss > 0)
        DrawGloss(painter, face.Grown(-Style.Outline / 2), faceRadius, Style.Gloss);
    if (Style.Outline > 0)
        painter.RoundedFrame(bounds, radius, Style.Outline, Style.OutlineColor);
}
} // namespace Engine
