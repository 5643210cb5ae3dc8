// One texture that holds every glyph in use, each drawn at the size in pixels at which it is seen. A service.
#pragma once

#include "engine/Render/Texture.h"
#include "engine/UI/Rect.h"
#include "engine/UI/Typeface.h"

#include <unordered_map>

namespace Engine
{
class GlyphAtlas
{
public:
    struct Entry
    {
        Rect Area; // ems from the glyph's position
        Rect Uv;   // Min is the lower left corner's
    };

    // `size` and `outline` are pixels. Once the atlas is full, what is not in it comes back empty.
    const Entry& Find(GlyphId glyph, float size, float outline);

    Texture& Sheet() const { return *m_sheet; }
    bool IsFull() const { return m_isFull; }
    void Clear();

private:
    static constexpr int SIDE = 2048;

    Entry Insert(const GlyphBitmap& bitmap, float size);

    TextureRef m_sheet = std::make_shared<Texture>(SIDE, SIDE);
    std::unordered_map<std::uint64_t, Entry> m_entries;
    int m_penX = 0;
    int m_shelfTop = 0;
    int m_shelfHeight = 0;
    bool m_isFull = false;
};
} // namespace Engine
