// Starting a song, and remembering that it was played.
#include "framework/Achievement/AchievementManager.h"
#include "framework/Manager/GameManager.h"

#include "engine/Core/Device.h"
#include "engine/Storage/Json.h"
#include "engine/Storage/Preferences.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Manager/ZKSceneManager.h"
#include "framework/Sound/SoundManager.h"

namespace Zendrik
{
namespace
{
// Opens the play scene for a song and remembers it in two ways: the last song's id, stored with
// each start, and a list of recent ids, newest first, that PlaySongWithMode extends. PlaySong
// reports the start to tracking instead. Both go through OpenPlayScene, which sets CurrentSong
// before anything reads it. The recent list is read from the preferences on first use and written
// back whole after each change.
constexpr std::size_t RECENT_SONGS_KEPT = 30;
}

void GameManager::PlaySongWithMode(SongRef song)
{
    OpenPlayScene(std::move(song));
    // The parameter has been moved from, so the id is taken from CurrentSong.
    SaveRecentlyPlayedSong(CurrentSong->ID);
}

void GameManager::PlaySong(SongRef song, std::string_view songPlayType, std::string_view songMode)
{
    OpenPlayScene(std::move(song));
    TrackingManager::Instance().LogSongStart(*CurrentSong, songPlayType, songMode);
}

void GameManager::PlaySong(int id, std::string_view songPlayType)
{
    // An id that the catalogue does not have starts nothing.
    if (SongRef song = GetSongData(id))
        PlaySong(std::move(song), songPlayType, {});
}

void GameManager::OpenPlayScene(SongRef song)
{
    ENGINE_ASSERT(song);
    // Set before the scene is requested, because the callback reads CurrentSong when it runs, not
    // a copy made here.
    CurrentSong = std::move(song);
    ZKSceneManager::Instance().LoadScene(SceneID::MainGame,
                                         Guarded(*this, [this] { SoundManager::Instance().LoadSong(CurrentSong); }));
    Use<Preferences>().SetInt(ZKPlayerPrefsDefine::LAST_SONG_ID, CurrentSong->ID);
}

void GameManager::ListenLastSong()
{
    const int firstID = ZKGameConfig::Instance().MusicGameConfig.FirstSongID;
    // Before a song has been started, the configured first song stands in.
    const SongRef song = GetSongData(Use<Preferences>().GetInt(ZKPlayerPrefsDefine::LAST_SONG_ID, firstID));
    SoundManager& sound = SoundManager::Instance();
    // A song that is already playing is left alone and does not start over.
    if (!song || sound.IsPlayingSong(song->ID))
        return;
    sound.LoadSongListening(song, {}, true);
    sound.PlaySongListen();
}

void GameManager::ReloadGame()
{
    Achievement::AchievementManager::Instance().Initialize();
    ZKSceneManager::Instance().LoadScene(SceneID::MenuHome);
}

bool GameManager::IsConnectionOnline() const
{
    return Use<Device>().IsInternetReachable;
}

void GameManager::LoadRecentlyPlayedSong()
{
    // An unset list means not read yet, while an empty one means read without entries, so the
    // preferences are read just once.
    if (m_listLastSongPlayedIDs)
        return;
    const std::string stored = Use<Preferences>().GetString(ZKPlayerPrefsDefine::LAST_SONG_IDS_PLAYED);
    m_listLastSongPlayedIDs = FromJson<ListSongID>(stored).ValueOr({}).ListIDs;
}

void GameManager::SaveRecentlyPlayedSong(int id)
{
    LoadRecentlyPlayedSong();
    std::vector<int>& ids = *m_listLastSongPlayedIDs;
    // Removing the id first keeps it unique: saving 8 into 5, 8, 3 gives 8, 5, 3.
    std::erase(ids, id);
    ids.insert(ids.begin(), id);
    // The oldest entries fall off the end: a new id on a full list makes 31, and the last is cut.
    // The minimum keeps resize from padding a shorter list with zeros.
    ids.resize(std::min(ids.size(), RECENT_SONGS_KEPT));
    Use<Preferences>().SetString(ZKPlayerPrefsDefine::LAST_SONG_IDS_PLAYED, ToJson(ListSongID{ids}));
}

SongList GameManager::Music_GetListRecentlySongPlayed()
{
    LoadRecentlyPlayedSong();
    return ListSong.GetListSong(*m_listLastSongPlayedIDs);
}

void GameManager::DeleteDataUserPlayOfSongDaily(int id)
{
    ProfileManager::Instance().DeleteUserDataPlaySong(id);
}
} // namespace Zendrik
