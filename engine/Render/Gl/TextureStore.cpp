/*
 * Keeps a copy of each texture on the graphics card, found by the texture's id. Prepare either
 * uploads at once or has a large picture painted on another thread, and UploadOnePrepared later
 * takes up a finished one. Both end in Upload, which creates the copy if there is none and then
 * writes the waiting patches. Only the painting leaves the calling thread; the OpenGL calls stay
 * on it.
 */
#include "engine/Render/Gl/TextureStore.h"

#include "engine/Core/Log.h"

#include <GLES2/gl2ext.h>

#include <bit>
#include <cstring>
#include <utility>

namespace Engine
{
namespace
{
constexpr float ANISOTROPY = 8;
// A picture of 256 by 256 is still painted at once; one of 512 by 256 may go to another thread.
constexpr int LARGE_AREA = 256 * 256;

Pixels Premultiplied(Pixels pixels)
{
    std::uint8_t* const end = pixels.Bytes.data() + pixels.Bytes.size();
    // Adding 127 rounds to the nearest: 200 at alpha 127 is 99.6 and becomes 25527 / 255 = 100.
    // Opaque pixels would not change and are skipped.
    for (std::uint8_t* pixel = pixels.Bytes.data(); pixel != end; pixel += 4)
        if (pixel[3] != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    return pixels;
}

void WriteToBound(int left, int top, const Pixels& pixels)
{
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, pixels.Width, pixels.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Bytes.data());
}
} // namespace

TextureStore::TextureStore() : m_white(std::make_shared<Texture>(1, 1, [] { return Pixels::Filled(1, 1, 255); }))
{
    const bool isSoftware = Gl::IsSoftwareRenderer();
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    for (const Wrap wrap : {Wrap::Clamp, Wrap::Repeat})
    {
        const GLuint sampler = m_samplers[static_cast<std::size_t>(wrap)];
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(sampler, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        // In software, one mipmap level is read for each pixel instead of two.
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                            isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        if (!isSoftware && std::strstr(extensions, "GL_EXT_texture_filter_anisotropic"))
            glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, ANISOTROPY);
    }
    // Bind falls back on this texture when given none, so its copy must exist from the start.
    Upload(m_white.get());
}

void TextureStore::Prepare(Texture* texture)
{
    if (!texture || m_preparations.contains(texture->Id()))
        return;
    if (texture->m_thread == PaintOn::MainThread || texture->Width() * texture->Height() <= LARGE_AREA ||
        m_copies.contains(texture->Id()))
        return Upload(texture);

    // The task refers to the texture without owning it, so the texture must outlive the painting.
    // Its painter runs beside the main thread and must not touch what that thread changes.
    m_preparations[texture->Id()] = {texture->shared_from_this(),
                                     std::async(std::launch::async, Paint, std::cref(*texture))};
}

void TextureStore::UploadOnePrepared()
{
    for (const auto& [id, preparation] : m_preparations)
        if (preparation.Painted.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return Upload(TextureRef(preparation.Original).get());
}

void TextureStore::Upload(Texture* texture)
{
    if (!texture)
        return;
    if (!m_copies.contains(texture->Id()))
        Create(*texture);

    // Taking the list leaves it empty, so each patch is written once.
    for (Texture::Patch& patch : std::exchange(texture->m_patches, {}))
    {
        glBindTexture(GL_TEXTURE_2D, m_copies.at(texture->Id()).Name);
        WriteToBound(patch.Left, patch.Top, Premultiplied(std::move(patch.Content)));
    }
}

Pixels TextureStore::Paint(const Texture& texture)
{
    return texture.m_paint ? Premultiplied(texture.m_paint()) : Pixels::Filled(texture.Width(), texture.Height(), 0);
}

void TextureStore::Create(Texture& texture)
{
    const int width = texture.Width();
    const int height = texture.Height();
    const auto preparation = m_preparations.extract(texture.Id());
    // If the painting is still going on, this waits for it.
    Pixels pixels = preparation ? preparation.mapped().Painted.get() : Paint(texture);
    // The upload reads as many bytes as the size calls for, so a picture of another size must not
    // reach it.
    if (pixels.Width != width || pixels.Height != height)
    {
        Log::Error("A picture is damaged, and is left blank");
        pixels = Pixels::Filled(width, height, 0);
    }

    Copy& copy = m_copies[texture.Id()];
    copy.Original = texture.weak_from_this();
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    // A side of 256 gives 9 levels, from 256 down to 1. Without a painter there is one level, so
    // patches, which write only the largest, leave no smaller ones out of date.
    const int levels = texture.m_paint ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    WriteToBound(0, 0, pixels);
    if (levels > 1)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::Bind(const Texture* texture, Wrap wrap) const
{
    // A texture that was never uploaded makes this throw. Unit 0 is where the shaders' samplers
    // look by default.
    glBindTexture(GL_TEXTURE_2D, m_copies.at((texture ? *texture : *m_white).Id()).Name);
    glBindSampler(0, m_samplers[static_cast<std::size_t>(wrap)]);
}

void TextureStore::ForgetUnused()
{
    // The white texture stays, since the store itself owns it.
    std::erase_if(m_copies, [](const auto& entry) { return entry.second.Original.expired(); });
}
} // namespace Engine
