// The graphics processor's copies of the textures, with premultiplied alpha. A copy goes when its texture has.
#pragma once

#include "engine/Render/Gl/Objects.h"
#include "engine/Render/Texture.h"
#include "engine/Render/Triangles.h"

#include <future>
#include <map>

namespace Engine
{
class TextureStore
{
public:
    TextureStore();

    // Starts to paint a large texture on another thread, and uploads any other at once.
    void Prepare(Texture* texture);

    // One of those that another thread has finished, so that no frame pays for several.
    void UploadOnePrepared();

    // Waits for it if need be. For both, no texture stands for a white one.
    void Upload(Texture* texture);
    void Bind(const Texture* texture, Wrap wrap) const;

    void ForgetUnused();

private:
    struct Copy
    {
        Gl::TextureName Name;
        std::weak_ptr<const Texture> Original;
    };

    struct Preparation
    {
        TextureRef Original;
        std::future<Pixels> Painted;
    };

    static Pixels Paint(const Texture& texture);
    void Create(Texture& texture);

    std::map<std::uint32_t, Copy> m_copies;
    std::map<std::uint32_t, Preparation> m_preparations;
    std::array<Gl::Sampler, 2> m_samplers; // by Wrap
    TextureRef m_white;
};
} // namespace Engine
