/*
 * Finds the song cover pictures and hands them out as sprites, loaded on first use. LoadSongCover
 * fills two sorted path lists, default and custom, from a stored record or else from the picture
 * folders, and has to run before GetSongCover can find anything. The sprite caches are keyed by
 * position in those lists and are emptied when the lists are reloaded or the active scene changes.
 */
#include "framework/Textures/Music_TextureStoreManager.h"

#include "engine/Storage/Resources.h"
#include "framework/GameData/GameDataFilePath.h"

#include <charconv>

namespace Zendrik
{
BOOST_DESCRIBE_STRUCT(Music_TextureStoreManager::SongCoverPathCacheData, (), (normalPaths, customPaths))

namespace
{
// Sorts names without a usable number behind those with lower ones.
constexpr int NO_NUMBER = 99999;

int ExtractSongIdFromName(std::string_view fileName)
{
    // "12_abc" gives 12. Without an underscore the whole name has to be a number.
    const std::string_view digits = fileName.substr(0, fileName.find('_'));
    int number = NO_NUMBER;
    const char* last = digits.data() + digits.size();
    // The number has to fill the whole part, so "12a_b" gives NO_NUMBER. An empty or overflowing
    // part does too, because from_chars then leaves the number untouched.
    return std::from_chars(digits.data(), last, number).ptr == last ? number : NO_NUMBER;
}

int ExtractSongIdFromPath(std::string_view path)
{
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    return ExtractSongIdFromName(path.substr(path.rfind('/') + 1));
}

std::vector<std::string> PicturesIn(const std::string& folder)
{
    std::vector<std::string> paths = Use<Resources>().ListPictures(folder);
    for (std::string& path : paths)
        path = folder + "/" + path;
    return paths;
}
} // namespace

void Music_TextureStoreManager::OnEnable()
{
    Use<Scenes>().ActiveSceneChanged.Add(*this, [this](const SceneDefinition&) { ClearLoadedSongCoverCache(); });
}

void Music_TextureStoreManager::OnDisable()
{
    Use<Scenes>().ActiveSceneChanged.Remove(*this);
}

void Music_TextureStoreManager::LoadSongCover()
{
    if (!TryLoadSongCoverPathCache())
        LoadSongCoverWithLoadAll();
    ClearLoadedSongCoverCache();
    m_countListSongCoverDefault = static_cast<int>(m_listSongCoverDefaultPath.size());
    m_countListSongCover = static_cast<int>(m_listSongCoverPath.size());
}

bool Music_TextureStoreManager::TryLoadSongCoverPathCache()
{
    // A record that cannot be loaded counts as an empty one, which sends LoadSongCover to the
    // folders.
    const auto cache = LoadRecord<SongCoverPathCacheData>(GameDataFilePath::TEXTURES_SONG_COVER_PATH_CACHE).ValueOr({});
    m_listSongCoverDefaultPath = SortPathList(cache.normalPaths);
    m_listSongCoverPath = SortPathList(cache.customPaths);
    // One empty list is enough to have both rebuilt.
    return !m_listSongCoverDefaultPath.empty() && !m_listSongCoverPath.empty();
}

void Music_TextureStoreManager::LoadSongCoverWithLoadAll()
{
    m_listSongCoverDefaultPath = SortPathList(PicturesIn(GameDataFilePath::TEXTURES_SONG_COVER_NORMAL));
    m_listSongCoverPath = SortPathList(PicturesIn(GameDataFilePath::TEXTURES_SONG_COVER_CUSTOM));
}

std::vector<std::string> Music_TextureStoreManager::SortPathList(std::vector<std::string> paths)
{
    std::erase(paths, "");
    // Sorts by number, so 2 comes before 10, and equal numbers keep their order. GetSongCover
    // picks by position, so this order decides which cover a song gets.
    std::ranges::stable_sort(paths, {}, ExtractSongIdFromPath);
    return paths;
}

SpriteRef Music_TextureStoreManager::GetSongCover(const SongRef& songData, int songIndex, bool canCustom)
{
    // A BackgroundID of 0 means no custom cover, so the first custom path is not used here. If the
    // sprite does not load, the default cover steps in.
    if (canCustom && songData && songData->BackgroundID > 0 && songData->BackgroundID < m_countListSongCover)
        if (SpriteRef cover =
                GetOrLoadCachedSprite(songData->BackgroundID, m_listSongCoverPath, m_songCoverCustomCache))
            return cover;

    if (m_countListSongCoverDefault <= 0)
        return nullptr;
    // Songs beyond the last cover start over: index 12 with 5 covers gives 2. The check above
    // keeps the divisor from being 0.
    return GetOrLoadCachedSprite(songIndex % m_countListSongCoverDefault, m_listSongCoverDefaultPath,
                                 m_songCoverDefaultCache);
}

SpriteRef Music_TextureStoreManager::GetOrLoadCachedSprite(int index, const std::vector<std::string>& pathList,
                                                           SpriteCache& spriteCache)
{
    if (index < 0 || index >= std::ssize(pathList))
        return nullptr;
    // A sprite that failed to load leaves null in its slot and is tried again at the next request.
    SpriteRef& cached = spriteCache[index];
    if (!cached)
        cached = LoadSprite(pathList[index]);
    return cached;
}

void Music_TextureStoreManager::ClearLoadedSongCoverCache()
{
    UnloadSpriteCache(m_songCoverDefaultCache);
    UnloadSpriteCache(m_songCoverCustomCache);
}
} // namespace Zendrik
