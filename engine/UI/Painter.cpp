/*
 * Turns boxes, frames, pictures and glyphs into triangles for the overlay. Begin sets the frame,
 * fade and clipping that later calls use, so it must come before drawing each object. Shapes with
 * round or soft edges go through AddContours, which joins nested outlines of differing opacity;
 * plain rectangles go through AddQuad. Both, like Fan, pass their points through Project, which
 * applies the frame and the fade.
 */
#include "engine/UI/Painter.h"

#include "engine/UI/GlyphAtlas.h"

namespace Engine
{
namespace
{
constexpr int MOST_ARC_STEPS = 20;
// Anticlockwise from the upper right, with y up; AddContours relies on this order to walk round
// the outline.
constexpr std::array<Vec2, 4> CORNERS{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

// Enough that a quarter circle strays from the true one by about a sixth of a pixel.
int ArcSteps(float radiusInPixels)
{
    // A radius of 16 pixels gives 6 steps. The lower limit of 1 also keeps AddContours from
    // dividing by zero at radius 0.
    return std::clamp(static_cast<int>(std::ceil(1.4f * std::sqrt(radiusInPixels))), 1, MOST_ARC_STEPS);
}
} // namespace

void Painter::Begin(const UIFrame& frame, const Rect& visible, float alpha, float canvasScale)
{
    m_frame = frame;
    m_alpha = std::min(alpha, 1.0f);
    m_canvasScale = canvasScale;
    // One pixel in units, used for soft edges. The frame's scale must be above zero, which
    // WalkFrom checks before it visits a node.
    m_pixel = 1 / frame.PixelsPerUnit();
    m_overlay.SetScissor(Vec4(visible.Min, visible.Max));
}

void Painter::RoundedBox(const Rect& area, float radius, Color top, Color bottom, float blur)
{
    if (area.IsEmpty())
        return;
    // Half lies inside the edge and half outside, so without blur the edge fades over one pixel.
    const float feather = std::max(m_pixel, blur) / 2;
    if (radius <= 0 && blur <= 0)
        AddQuad(nullptr, area, {}, top, bottom);
    else
        AddContours(area, radius, {{-feather, 1}, {feather, 0}}, {top, bottom});
}

void Painter::RoundedFrame(const Rect& area, float radius, float width, Color color)
{
    const float feather = m_pixel / 2;
    width = std::max(width, m_pixel);
    // From the inside out: clear, solid, solid, clear. With a width of 3 and a pixel of 1 the
    // offsets are -3.5, -2.5, -0.5 and 0.5.
    AddContours(area, radius, {{-width - feather, 0}, {-width + feather, 1}, {-feather, 1}, {feather, 0}},
                {color, color});
}

void Painter::Picture(const Sprite& sprite, const Rect& area, Color color, const Rect& part)
{
    AddQuad(sprite.Sheet.get(), area, {sprite.Uv(part.Min), sprite.Uv(part.Max)}, color, color);
}

void Painter::RoundedPicture(const Sprite& sprite, const Rect& area, float radius, Color color)
{
    // The edge fades inwards only, since a point outside the area would sample beyond the sprite's
    // part of its sheet.
    AddContours(area, radius, {{-m_pixel, 1}, {0, 0}}, {color, color, &sprite});
}

void Painter::Fan(std::span<const Vertex> corners, const Sprite* sprite, Blend blend)
{
    m_vertices.clear();
    m_indices.clear();
    for (const Vertex& corner : corners)
        m_vertices.push_back(Project(corner.Position, sprite ? sprite->Uv(corner.Uv) : Vec2(0), corner.Tint));
    // Each triangle shares corner 0, so the corners must go round a shape that is wholly visible
    // from the first. Fewer than three draw nothing.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        m_indices.insert(m_indices.end(), {0, i - 1, i});
    m_overlay.Add(sprite ? sprite->Sheet.get() : nullptr, m_vertices, m_indices, blend);
}

void Painter::Glyph(GlyphId glyph, Vec2 position, float size, float outline, Color color)
{
    // At the canvas's scale rather than the frame's, so that text that grows or pulses needs no new glyphs.
    const GlyphAtlas::Entry& entry = m_atlas.Find(glyph, size * m_canvasScale, outline * m_canvasScale);
    // The entry is empty for a glyph without pixels, and for one that a full atlas has refused.
    if (!entry.Area.IsEmpty())
        AddQuad(&m_atlas.Sheet(), Rect{entry.Area.Min * size, entry.Area.Max * size}.Moved(position), entry.Uv, color,
                color);
}

void Painter::AddContours(const Rect& area, float radius, std::initializer_list<Contour> contours, const Paint& paint)
{
    const Vec2 half = area.Size() * 0.5f;
    // Limited to half the shorter side, so an oversized radius gives a pill, or a disc in a
    // square.
    radius = std::min({radius, half.x, half.y});
    const int steps = ArcSteps(std::max(radius, 0.0f) / m_pixel);
    std::array<Vec2, MOST_ARC_STEPS + 1> arc;
    for (int step = 0; step <= steps; ++step)
    {
        const float angle = PI / 2 * static_cast<float>(step) / static_cast<float>(steps);
        arc[step] = {std::cos(angle), std::sin(angle)};
    }

    m_vertices.clear();
    for (const Contour& contour : contours)
    {
        // Outer contours bend wider and inner ones tighter, down to a sharp corner at 0, which
        // keeps the band between them even.
        const float bend = std::max(radius + contour.Offset, 0.0f);
        for (const Vec2 corner : CORNERS)
            for (int step = 0; step <= steps; ++step)
            {
                // Where the signs differ the corner is a mirror image, so its arc is read
                // backwards. The first corner ends at the top with (0, 1) and the second starts
                // there, so the outline never doubles back.
                const Vec2 normal = arc[corner.x == corner.y ? step : steps - step];
                // Half plus offset is the contour's side, and taking off the bend gives the arc's
                // centre. With half 50 and radius 10, offsets 0 and 0.5 both have it at 40.
                const Vec2 point = area.Center() + corner * (half + contour.Offset - bend + normal * bend);
                const Vec2 share = (point - area.Min) / area.Size();
                // Points of an outer contour lie outside the area, so their share is clamped
                // before the colours are blended.
                Color color = Lerp(paint.Bottom, paint.Top, Clamp01(share.y));
                color.a *= contour.Opacity;
                m_vertices.push_back(Project(point, paint.Picture ? paint.Picture->Uv(share) : Vec2(0), color));
            }
    }

    const auto around = static_cast<std::uint32_t>(CORNERS.size() * (steps + 1));
    m_indices.clear();
    // The innermost contour is filled only if it is visible: boxes and pictures get a middle,
    // while a frame stays hollow.
    if (contours.begin()->Opacity > 0)
        for (std::uint32_t i = 2; i < around; ++i)
            m_indices.insert(m_indices.end(), {0, i - 1, i});
    for (std::uint32_t inner = 0; inner + around < m_vertices.size(); ++inner)
    {
        // The last point of a contour joins up with its first: with 8 points around, 7 is followed
        // by 0 and 15 by 8.
        const std::uint32_t next = (inner + 1) % around == 0 ? inner + 1 - around : inner + 1;
        m_indices.insert(m_indices.end(), {inner, inner + around, next + around, inner, next + around, next});
    }
    m_overlay.Add(paint.Picture ? paint.Picture->Sheet.get() : nullptr, m_vertices, m_indices);
}

void Painter::AddQuad(Texture* texture, const Rect& area, const Rect& uv, Color top, Color bottom)
{
    // Corners go anticlockwise from the lower left, with the bottom colour on the first two and
    // the top colour on the others.
    m_overlay.Add(texture,
                  Quad{Project(area.Min, uv.Min, bottom),
                       Project({area.Max.x, area.Min.y}, {uv.Max.x, uv.Min.y}, bottom), Project(area.Max, uv.Max, top),
                       Project({area.Min.x, area.Max.y}, {uv.Min.x, uv.Max.y}, top)});
}

Vertex Painter::Project(Vec2 point, Vec2 uv, Color color) const
{
    // The object's fade is multiplied in here alone, so callers pass colours without it.
    return {{m_frame.ToScreen(point), 0}, uv, color.WithAlpha(color.a * m_alpha)};
}
} // namespace Engine
