// The graphics processor's copies of the textures, with premultiplied alpha. A copy goes when its texture has.
#pragma once

#include "engine/Render/Gl/Objects.h"
#include "engine/Render/Texture.h"
#include "engine/Render/Triangles.h"

#include <map>

namespace Engine
{
class TextureStore
{
public:
    TextureStore();

    // For both, no texture stands for a white one.
    void Upload(Texture* texture);
    void Bind(const Texture* texture, Wrap wrap) const;

    void ForgetUnused();

private:
    struct Copy
    {
        Gl::TextureName Name;
        std::weak_ptr<const Texture> Original;
    };

    void Create(Texture& texture);

    std::map<std::uint32_t, Copy> m_copies;
    std::array<Gl::Sampler, 2> m_samplers; // by Wrap
    TextureRef m_white;
};
} // namespace Engine
