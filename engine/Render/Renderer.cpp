/*
 * Keeps the list of living drawables and has the enabled ones draw into a pass. Drawables enter
 * and leave the list by their own constructor and destructor, and each remembers its slot, so
 * leaving needs no search. Textures waiting for upload are held weakly until they are taken.
 */
#include "engine/Render/Renderer.h"

#include "engine/Core/Services.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Drawable.h"
#include "engine/Render/WorldPass.h"

#include <utility>

namespace Engine
{
Drawable::Drawable()
{
    Use<Renderer>().Add(*this);
}

Drawable::~Drawable()
{
    Use<Renderer>().Remove(*this);
}

void Renderer::Gather(WorldPass& pass)
{
    const Camera* camera = MainCamera();
    // Without a camera the pass is still begun, which empties it of the last frame's content.
    pass.Begin(camera ? camera->CurrentView() : View(), camera ? camera->Background : BLACK);
    if (!camera)
        return;

    // Draw must not create or destroy drawables, as this loop walks the list itself.
    for (Drawable* drawable : m_drawables)
        if (drawable && drawable->IsActiveAndEnabled())
            drawable->Draw(pass);
    pass.Finish();
}

void Renderer::Add(Drawable& drawable)
{
    drawable.m_slot = m_drawables.size();
    m_drawables.push_back(&drawable);
}

void Renderer::Remove(Drawable& drawable)
{
    m_drawables[drawable.m_slot] = nullptr;
    // Compacting waits until over half the slots are gaps: of 5 slots, the third gap triggers it.
    // The order of creation survives.
    if (++m_gaps > m_drawables.size() / 2)
        Compact();
}

void Renderer::Compact()
{
    std::erase(m_drawables, nullptr);
    for (std::size_t slot = 0; slot < m_drawables.size(); ++slot)
        m_drawables[slot]->m_slot = slot;
    m_gaps = 0;
}

void Renderer::Preload(const TextureRef& texture)
{
    // Where no frame is ever drawn, nothing else shortens the list.
    std::erase_if(m_preloads, [&](const auto& known) { return known.expired() || known.lock() == texture; });
    m_preloads.push_back(texture);
}

std::vector<TextureRef> Renderer::TakePreloads()
{
    std::vector<TextureRef> textures;
    // Textures that died while waiting are dropped here.
    for (const auto& preload : std::exchange(m_preloads, {}))
        if (TextureRef texture = preload.lock())
            textures.push_back(std::move(texture));
    return textures;
}
} // namespace Engine
