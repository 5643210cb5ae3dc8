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
    TextureStoreController(SpriteRef defaultSprite, std::vector<SpriteRef> sprites)
        : m_defaultSprite(std::move(defaultSprite)), m_listSprite(std::move(sprites))
    {
    }

    SpriteRef GetDefaultSprite() const { return m_defaultSprite; }

    SpriteRef LoadSprite(int index) const
    {
        return index >= 0 && index < m_countListSprite ? m_listSprite[index] : m_defaultSprite;
    }

    void LoadSprite(int index, const std::function<void(SpriteRef, bool)>& loadSuccess) const
    {
        loadSuccess(LoadSprite(index), true);
    }

private:
    SpriteRef m_defaultSprite;
    std::vector<SpriteRef> m_listSprite;
    int m_countListSprite = static_cast<int>(m_listSprite.size());
    int m_countListSpriteSpecial = 0;
};
} // namespace Zendrik
