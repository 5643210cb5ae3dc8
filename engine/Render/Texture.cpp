#include "engine/Render/Texture.h"

#include "engine/Core/Services.h"
#include "engine/Render/Renderer.h"

namespace Engine
{
namespace
{
constinit std::uint32_t lastId = 0;
}

Texture::Texture(int width, int height, std::function<Pixels()> paint)
    : m_width(width), m_height(height), m_id(++lastId), m_paint(std::move(paint))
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
    Use<Renderer>().Preload(shared_from_this());
}
} // namespace Engine
