// The song covers. Each is loaded when it is first asked for, and all are let go when the scene changes.
#pragma once

#include "engine/Render/Sprite.h"
#include "framework/GameData/SongDataModel.h"
#include "framework/Singleton/SingletonMono.h"

#include <map>

namespace Zendrik
{
class Music_TextureStoreManager final : public SingletonMono<Music_TextureStoreManager>
{
public:
    static constexpr auto LOG_TAG = "[MusicTextureStoreManager] ";

    // The custom cover at the song's BackgroundID, else the default cover whose turn it is at `songIndex`. May be null.
    SpriteRef GetSongCover(const SongRef& songData, int songIndex, bool canCustom);

    void LoadSongCover();
    void ClearLoadedSongCoverCache();

    // Without the empty ones, by the number before the first "_" of the file name; those without one come last.
    static std::vector<std::string> SortPathList(std::vector<std::string> paths);

    struct SongCoverPathCacheData
    {
        std::vector<std::string> normalPaths;
        std::vector<std::string> customPaths;
    };

private:
    using SpriteCache = std::map<int, SpriteRef>;

    void InitSingleton() override { LoadSongCover(); }
    void OnEnable() override;
    void OnDisable() override;

    bool TryLoadSongCoverPathCache();
    void LoadSongCoverWithLoadAll();
    static SpriteRef GetOrLoadCachedSprite(int index, const std::vector<std::string>& pathList,
                                           SpriteCache& spriteCache);

    // A picture is unloaded with the last sprite that shows it.
    static void UnloadSpriteCache(SpriteCache& spriteCache) { spriteCache.clear(); }

    std::vector<std::string> m_listSongCoverDefaultPath;
    std::vector<std::string> m_listSongCoverPath;
    SpriteCache m_songCoverDefaultCache;
    SpriteCache m_songCoverCustomCache;
    int m_countListSongCoverDefault = -1;
    int m_countListSongCover = -1;
};
} // namespace Zendrik
