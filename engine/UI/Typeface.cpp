/*
 * Shapes text with raqm into glyph positions in ems, and draws single glyphs with FreeType into
 * coverage bitmaps. Both start from the same faces, opened once at the master size, and a
 * GlyphId's Face is the index into both SOURCES and those faces. Shaping is thus independent of
 * the size at which Rasterize later draws. Although both methods are const, they work on shared
 * FreeType faces, and Rasterize also sets the shared stroker, so calls must not overlap on several
 * threads.
 */
#include "engine/UI/Typeface.h"

#include "engine/Core/Assert.h"
#include "engine/Core/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <raqm.h>

#include <array>
#include <span>

namespace Engine
{
namespace
{
// Text is shaped and glyphs are loaded at one large size, without hinting, and scaled from there.
constexpr int MASTER_SIZE = 1024;
// FreeType and raqm measure in 64ths of a pixel.
constexpr float SUBPIXELS = 64;
// Shared by shaping and drawing, so that advances match the outlines drawn. Embedded bitmaps are
// refused because the stroker needs outlines.
constexpr int LOAD_FLAGS = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

struct FaceSource
{
    const char* Path;
    float Weight; // ems by which its strokes are fattened on each side
};
constexpr std::array SOURCES{FaceSource{MAIN_FONT_FILE, 0.017f}, FaceSource{FALLBACK_FONT_FILE, 0}};

// Takes the glyph over. What it covers is added to the bitmap, which the first glyph makes as large as itself.
void Stamp(FT_Glyph glyph, GlyphBitmap& target)
{
    // On success the outline is freed and `glyph` becomes the bitmap; on failure it is still the
    // outline. Either way the call at the end frees what is left.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
    {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        const auto width = static_cast<int>(drawn.bitmap.width);
        const auto height = static_cast<int>(drawn.bitmap.rows);
        if (target.Coverage.empty())
            target = {drawn.left, drawn.top, width, height, std::vector<std::uint8_t>(drawn.bitmap.width * height)};

        // Where the drawn bitmap begins within the target. Tops are measured upwards but rows run
        // downwards, hence the reversed difference: a top of 28 in a target whose top is 30 starts
        // at row 2. The loops skip whatever falls outside the target.
        const int left = drawn.left - target.Left;
        const int top = target.Top - drawn.top;
        for (int y = std::max(0, -top); y < std::min(height, target.Height - top); ++y)
            for (int x = std::max(0, -left); x < std::min(width, target.Width - left); ++x)
            {
                std::uint8_t& coverage = target.Coverage[(top + y) * target.Width + left + x];
                // Added as int and capped, since a sum over 255 would wrap round in a byte.
                coverage = static_cast<std::uint8_t>(
                    std::min(255, coverage + drawn.bitmap.buffer[y * drawn.bitmap.pitch + x]));
            }
    }
    FT_Done_Glyph(glyph);
}
} // namespace

struct Typeface::Faces
{
    FT_Library Library = nullptr;
    FT_Stroker Stroker = nullptr;
    std::array<FT_Face, SOURCES.size()> All{};
};

Typeface::Typeface() : m_faces(std::make_unique<Faces>())
{
    ENGINE_ASSERT(FT_Init_FreeType(&m_faces->Library) == 0);
    ENGINE_ASSERT(FT_Stroker_New(m_faces->Library, &m_faces->Stroker) == 0);
    for (std::size_t i = 0; i < SOURCES.size(); ++i)
    {
        ENGINE_ASSERT(FT_New_Face(m_faces->Library, SOURCES[i].Path, 0, &m_faces->All[i]) == 0);
        FT_Set_Pixel_Sizes(m_faces->All[i], 0, MASTER_SIZE);
    }
}

Typeface::~Typeface()
{
    // The stroker uses the library's memory, so it goes first. Closing the library closes its
    // faces too.
    FT_Stroker_Done(m_faces->Stroker);
    FT_Done_FreeType(m_faces->Library);
}

ShapedLine Typeface::Shape(std::string_view utf8) const
{
    // Decoded first, so that one index means one character both here and in raqm's ranges.
    const std::vector<std::uint32_t> characters = Utf8::Decode(utf8);
    if (characters.empty())
        return {};

    const auto [main, fallback] = m_faces->All;
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_freetype_face(shaper.get(), main);
    raqm_set_freetype_load_flags(shaper.get(), LOAD_FLAGS);
    // The settings for the whole line come first, and single characters then override them. Glyph
    // index 0 means that the main face lacks the character. Odd and even positions name different
    // languages, so that two f's side by side do not join into one run.
    for (std::size_t i = 0; i < characters.size(); ++i)
    {
        if (FT_Get_Char_Index(main, characters[i]) == 0)
            raqm_set_freetype_face_range(shaper.get(), fallback, i, 1);

        // Fattened letters need their own room, which a ligature would not give them. Switching the feature off
        // leaks in raqm 0.7, so each f is made a run of its own instead.
        if (characters[i] == 'f')
            raqm_set_language(shaper.get(), i % 2 ? "en-x-odd" : "en-x-even", i, 1);
    }
    if (!raqm_layout(shaper.get()))
        return {};

    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    constexpr float EM = MASTER_SIZE * SUBPIXELS;
    ShapedLine line;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count))
    {
        const std::uint8_t face = glyph.ftface == main ? 0 : 1;
        // Extra advance for the fattened strokes: 0.0272 em in the main face, none in the
        // fallback. Marks without an advance get none either, so they stay over their letter.
        const float room = glyph.x_advance == 0 ? 0 : 1.6f * SOURCES[face].Weight;
        const Vec2 offset = Vec2(glyph.x_offset, glyph.y_offset) / EM;
        // Half the room goes before the glyph and half after. With an advance of 0.5 em, the first
        // glyph sits at 0.0136 and the next one's space begins at 0.5272.
        line.Glyphs.push_back(
            {{face, static_cast<std::uint16_t>(glyph.index)}, offset + Vec2(line.Width + room / 2, 0)});
        line.Width += static_cast<float>(glyph.x_advance) / EM + room;
    }
    return line;
}

GlyphBitmap Typeface::Rasterize(GlyphId id, float size, float outline) const
{
    const FT_Face face = m_faces->All[id.Face];
    FT_Glyph body = nullptr;
    if (FT_Load_Glyph(face, id.Index, LOAD_FLAGS) != 0 || FT_Get_Glyph(face->glyph, &body) != 0)
        return {};
    // In 16.16 fixed point: size 64 gives 4096, a sixteenth. The scaling comes before the
    // stroking, so that the growth below is in final pixels.
    const auto scale = static_cast<FT_Fixed>(size / MASTER_SIZE * 0x10000);
    const FT_Matrix toSize{scale, 0, 0, scale};
    FT_Glyph_Transform(body, &toSize, nullptr);

    GlyphBitmap bitmap;
    // An outline of 2 at size 100 in the main face gives 2 + 1.7 = 3.7 pixels, or 236 in 64ths.
    const auto growth = static_cast<FT_Fixed>((outline + SOURCES[id.Face].Weight * size) * SUBPIXELS);
    FT_Stroker_Set(m_faces->Stroker, growth, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // `false` keeps the body alive, for it is still to be stamped. The rim goes first because the
    // first stamp sets the bitmap's size; after the body it would be clipped to it.
    if (FT_Glyph rim = body; growth > 0 && FT_Glyph_Stroke(&rim, m_faces->Stroker, false) == 0)
        Stamp(rim, bitmap);
    Stamp(body, bitmap);
    return bitmap;
}
} // namespace Engine
