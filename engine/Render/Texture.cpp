/*
 * Records what a texture will contain, as a paint function or as written patches, without
 * uploading anything itself.
 */
#include "engine/Render/Texture.h"

#include "engine/Core/Services.h"
#include "engine/Render/Renderer.h"

namespace Engine
{
namespace
{
// Incremented before use, so the first id is 1 and 0 is left to mean no texture in WorldPass.
constinit std::uint32_t lastId = 0;
}

Pixels Pixels::Filled(int width, int height, std::uint8_t byte)
{
    // Widened before multiplying, so that a large picture doesn't overflow int.
    return {width, height, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width) * height, byte)};
}

Texture::Texture(int width, int height, std::function<Pixels()> paint, PaintOn thread)
    : m_width(width), m_height(height), m_id(++lastId), m_paint(std::move(paint)), m_thread(thread)
{
}

Texture::Texture(int width, int height) : Texture(width, height, nullptr) {}

void Texture::Write(int left, int top, Pixels pixels)
{
    ENGINE_ASSERT(left >= 0 && top >= 0 && left + pixels.Width <= m_width && top + pixels.Height <= m_height);
    m_patches.push_back({left, top, std::move(pixels)});
}

void Texture::Preload()
{
    // The texture must already be owned by a shared_ptr, or shared_from_this throws.
    Use<Renderer>().Preload(shared_from_this());
}
} // namespace Engine
