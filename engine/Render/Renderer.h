// Knows the cameras and the drawables, and gathers what they show. A service; it never touches the graphics processor.
#pragma once

#include "engine/Render/Texture.h"

namespace Engine
{
class Camera;
class Drawable;
class WorldPass;

class Renderer
{
public:
    // Null in a scene of canvases alone.
    Camera* MainCamera() const { return m_cameras.empty() ? nullptr : m_cameras.back(); }

    void Gather(WorldPass& pass);

    // The textures that have asked to be uploaded since the last call.
    std::vector<TextureRef> TakePreloads();

private:
    friend class Camera;
    friend class Drawable;
    friend class Texture;

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Compact();
    void Preload(const TextureRef& texture);

    std::vector<Camera*> m_cameras;
    std::vector<Drawable*> m_drawables; // in the order of creation, with gaps
    std::size_t m_gaps = 0;
    std::vector<std::weak_ptr<Texture>> m_preloads;
};
} // namespace Engine
