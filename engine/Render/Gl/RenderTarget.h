// A picture to draw into. With samples it has depth too, and smooths the edges of what is drawn.
#pragma once

#include "engine/Render/Gl/Objects.h"
#include "engine/Render/Texture.h"

namespace Engine
{
class RenderTarget
{
public:
    explicit RenderTarget(int samples) : m_samples(samples) {}

    // What is drawn after these goes here.
    void Begin(glm::ivec2 size, Color background);
    void BeginFrom(const RenderTarget& source);

    void CopyToWindow(glm::ivec2 corner) const;
    Pixels Read() const;

private:
    void Bind(glm::ivec2 size);
    void CopyToBound(glm::ivec2 corner) const;

    Gl::Framebuffer m_framebuffer;
    Gl::Renderbuffer m_color;
    Gl::Renderbuffer m_depth;
    glm::ivec2 m_size{0};
    int m_samples;
};
} // namespace Engine
