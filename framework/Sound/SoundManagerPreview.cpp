// Listening to a song outside a run.
#include "engine/Storage/Preferences.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"

namespace Zendrik
{
namespace
{
bool IsMusicOn()
{
    return ProfileManager::Instance().UserData.IsMusicOn;
}
} // namespace

// forcePlay counts only when the audio is already there; otherwise PlaySongAsync waits for the
// load. The progress callback is not used, so a download reports to CurrentDownloadProcess.
void SoundManager::LoadSongListeningQuenpaw(SongRef songData, ProgressCallback /*onDownloadProgress*/, bool forcePlay)
{
    Initialize();
    m_isListening = true;
    m_currentSongLoaded = m_lastSongListeningID = songData->ID;
    m_musicPath = GameDataFilePath::MUSIC_PATH;
    m_musicPathLocal = SONG_MP3_PATH;

    if (!IsPlayingSong(songData->ID))
    {
        // Cleared before LoadSong, which may report the audio before it returns. The waiting task
        // is started after LoadSong, because LoadSong stops the one in _cts.
        m_canPlaySong = false;
        LoadSong(songData);
        _cts = StartTask(PlaySongAsync(0));
        return;
    }

    if (forcePlay)
        PlaySong(0);
    else
    {
        // Needed first, since PlaySongListen starts nothing while a song is playing.
        StopSong();
        CheckToPlayListeningSong();
    }
    // No load ran on this path, so the listeners are told here.
    PostEvent(*this, ZKEventID::LoadSongMP3Success);
}

Task SoundManager::PlaySongAsync(float startTime)
{
    // With music off at the start nothing waits, so switching it on during the download does not
    // make this task play.
    if (!IsMusicOn())
        co_return;
    while (!m_canPlaySong)
        co_await NextFrame();
    if (IsMusicOn()) // it may have been switched off during the download
        PlaySong(startTime);
}

void SoundManager::LoadSongListening(SongRef songData, ProgressCallback onDownloadProgress, bool forcePlay)
{
    if (!IsPlayingSong(songData->ID))
        return LoadSongMp3(songData, std::move(onDownloadProgress), false);
    forcePlay ? PlaySong(0) : StopSong();
    PostEvent(*this, ZKEventID::LoadSongMP3Success);
}

void SoundManager::ListenLastSong(bool isForce)
{
    int songID = Use<Preferences>().GetInt(ZKPlayerPrefsDefine::LAST_SONG_ID);
    if (songID == 0)
        songID = ZKGameConfig::Instance().FirstSongID;
    if (!isForce && songID == m_lastSongListeningID)
        return;
    m_lastSongListeningID = songID;
    if (const SongRef song = GameManager::Instance().GetSongData(songID))
        LoadSongListeningQuenpaw(song, {}, false);
}

void SoundManager::CheckToPlayListeningSong()
{
    if (m_isListening && m_lastSongListeningID == m_currentSongLoaded && IsMusicOn())
        PlaySongListen();
}

void SoundManager::PlaySongListen()
{
    // CheckLoadSong clears this flag once the chart is in as well, so a preview starts here only
    // while the audio alone has been loaded.
    if (!IsSongPlaying() && m_isLoadSongMp3Success)
        PlaySong(0);
}

void SoundManager::StopSongListening()
{
    m_isListening = false;
    // A preview still waiting would otherwise start after the stop. The load itself goes on.
    StopRoutine(_cts);
    StopSong();
}
} // namespace Zendrik
