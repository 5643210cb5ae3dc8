// Covers that are named after their song's file, each loaded once in a scene.
#pragma once

#include "engine/Render/Sprite.h"
#include "framework/GameData/SongDataModel.h"
#include "framework/Singleton/SingletonMono.h"

#include <map>

namespace Zendrik::Tunefurs::UI
{
class UISongTextureStore final : public SimpleSingletonMono<UISongTextureStore>
{
public:
    SpriteRef DefaultSprite; // for no song, and for a song without a picture

    SpriteRef GetSprite(const SongRef& song)
    {
        if (!song)
            return DefaultSprite;
        const auto [entry, isNew] = m_covers.try_emplace(song->SongNameDownload);
        if (isNew)
            entry->second = LoadSprite("DiskNormal/" + song->SongNameDownload);
        return entry->second ? entry->second : DefaultSprite;
    }

private:
    std::map<std::string, SpriteRef> m_covers;
};
} // namespace Zendrik::Tunefurs::UI
