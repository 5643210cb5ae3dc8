// A picture as the renderer samples it. Nothing is decoded or uploaded until a frame is drawn.
// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
#pragma once

#include "engine/Core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Engine
{
// Four bytes a pixel, RGBA with straight alpha, the top row first.
struct Pixels
{
    static Pixels Filled(int width, int height, std::uint8_t byte);

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Bytes;
};

enum class PaintOn
{
    MainThread,
    AnyThread
};

class Texture : public std::enable_shared_from_this<Texture>
{
public:
    // `paint` is called once, when the texture is first needed, and gives pixels of that size. It gets mipmaps.
    Texture(int width, int height, std::function<Pixels()> paint, PaintOn thread = PaintOn::MainThread);

    // Clear at first, filled by Write, and without mipmaps: for an atlas that is drawn at its own size.
    Texture(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return {m_width, m_height}; }

    // Unique in the process, and rising in the order of creation.
    std::uint32_t Id() const { return m_id; }

    void Write(int left, int top, Pixels pixels);

    // Has it made ready while the next frames are drawn, so that its first use costs no time.
    void Preload();

private:
    friend class TextureStore;

    struct Patch
    {
        int Left, Top;
        Pixels Content;
    };

    int m_width;
    int m_height;
    std::uint32_t m_id;
    std::function<Pixels()> m_paint;
    PaintOn m_thread;
    std::vector<Patch> m_patches; // written and not yet uploaded
};

using TextureRef = std::shared_ptr<Texture>;
} // namespace Engine
