/*
 * Draws into renderbuffers that Bind allocates again only when the size changes. Begin clears the
 * target, while BeginFrom fills it from another one, which also resolves that one's samples. The
 * copies and Read use the size of the last Bind, so one of the two must have come first.
 */
#include "engine/Render/Gl/RenderTarget.h"

#include <utility>

namespace Engine
{
void RenderTarget::Bind(glm::ivec2 size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, size.x, size.y);
    if (size == std::exchange(m_size, size))
        return;

    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(m_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (m_samples > 0)
        attach(m_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::Begin(glm::ivec2 size, Color background)
{
    Bind(size);
    // Clearing obeys the depth mask, which drawing surfaces leaves off; without this the old
    // depths would stay.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::BeginFrom(const RenderTarget& source)
{
    Bind(source.m_size);
    source.CopyToBound({0, 0});
}

void RenderTarget::CopyToWindow(glm::ivec2 corner) const
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (corner != glm::ivec2(0))
    {
        // A picture set in from the corner does not cover the window, so the border is made black.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    CopyToBound(corner);
}

void RenderTarget::CopyToBound(glm::ivec2 corner) const
{
    const glm::ivec2 end = corner + m_size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    // OpenGL ES blits from a target with samples only onto the same rectangle, so a corner other
    // than zero needs a source without them.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Pixels RenderTarget::Read() const
{
    const std::ptrdiff_t rowBytes = 4 * m_size.x;
    Pixels pixels = Pixels::Filled(m_size.x, m_size.y, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    // Reading, too, is allowed only from a target without samples.
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes.data());

    // They come with the bottom row first.
    const auto row = [&](int index) { return pixels.Bytes.begin() + index * rowBytes; };
    // With an odd height the middle row stays: of three rows, only 0 and 2 change places.
    for (int top = 0, bottom = m_size.y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(row(top), row(top + 1), row(bottom));
    return pixels;
}
} // namespace Engine
