// A list of sprites, and one to show in place of any that it does not have.
#pragma once

#include "engine/Render/Sprite.h"
#include "engine/Scene/Component.h"
#include "framework/Namespace.h"

namespace Zendrik
{
class TextureStoreController final : public Component
{
public:
    SpriteRef m_defaultSprite;
    std::vector<SpriteRef> m_listSprite;

    SpriteRef GetDefaultSprite() const { return m_defaultSprite; }

    SpriteRef LoadSprite(int index) const
    {
        return index >= 0 && index < std::ssize(m_listSprite) ? m_listSprite[index] : m_defaultSprite;
    }

    void LoadSprite(int index, const std::function<void(SpriteRef, bool)>& loadSuccess) const
    {
        loadSuccess(LoadSprite(index), true);
    }
};
} // namespace Zendrik
