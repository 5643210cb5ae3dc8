// Turns what a graphic asks for, in its own rectangle's space, into the overlay's triangles. Round edges are cut as
// finely as their size on the screen needs, and feathered by a pixel.
#pragma once

#include "engine/Render/Overlay.h"
#include "engine/Render/Sprite.h"
#include "engine/UI/RectTransform.h"

namespace Engine
{
class GlyphAtlas;
struct GlyphId;

class Painter
{
public:
    Painter(Overlay& overlay, GlyphAtlas& atlas) : m_overlay(overlay), m_atlas(atlas) {}

    // For the UISystem, before each graphic. `visible` is pixels.
    void Begin(const UIFrame& frame, const Rect& visible, float alpha, float canvasScale);

    void RoundedBox(const Rect& area, float radius, Color top, Color bottom, float blur = 0);
    void RoundedFrame(const Rect& area, float radius, float width, Color color);

    // `part` is of the sprite, from (0, 0) at its bottom left to (1, 1).
    void Picture(const Sprite& sprite, const Rect& area, Color color, const Rect& part = {Vec2(0), Vec2(1)});
    void RoundedPicture(const Sprite& sprite, const Rect& area, float radius, Color color);

    // Triangles that share the first corner. Uv is of the sprite, as `part` is; the sprite may be null.
    void Fan(std::span<const Vertex> corners, const Sprite* sprite = nullptr, Blend blend = Blend::Alpha);

    void Glyph(GlyphId glyph, Vec2 position, float size, float outline, Color color);

private:
    // One way round a rounded box.
    struct Contour
    {
        float Offset; // outward from the box's edge
        float Opacity;
    };

    struct Paint
    {
        Color Top;
        Color Bottom;
        const Sprite* Picture = nullptr;
    };

    // Joins each contour to the next, and fills the first unless it is clear.
    void AddContours(const Rect& area, float radius, std::initializer_list<Contour> contours, const Paint& paint);
    void AddQuad(Texture* texture, const Rect& area, const Rect& uv, Color top, Color bottom);
    Vertex Project(Vec2 point, Vec2 uv, Color color) const;

    Overlay& m_overlay;
    GlyphAtlas& m_atlas;
    UIFrame m_frame;
    float m_alpha = 1;
    float m_canvasScale = 1;
    float m_pixel = 1; // in the frame's units
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};
} // namespace Engine
