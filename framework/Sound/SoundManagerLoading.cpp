// How a song's two halves, its audio and its chart, are found, fetched and read.
#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Log.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Resources.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/GameData/SongMusicDataModel.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Storage/StorageManager.h"

namespace Zendrik
{
namespace
{
// The same in the package, in the data folder and on the server. None of them serves a path that leaves its folder.
std::string SongFile(const SongDataModel& song, const char* extension)
{
    // A song whose SongNameDownload is "abc" has its audio at MUSIC_PATH/abc.ogg and its chart at
    // MUSIC_PATH/abc.json.
    return GameDataFilePath::MUSIC_PATH + ("/" + song.SongNameDownload) + extension;
}

// A cached chart is asked of the save store first and read as a bare file second. Parsing it is
// only a test, and the caller gets the text itself. A chart that does not parse comes back as a
// failure, on which LoadSongData drops the file.
Result<std::string> ReadCachedChart(const std::string& file)
{
    Result<std::string> text = ZKGameConfig::SaveSetting().Load(file);
    if (!text)
        text = Use<FileSystem>().Read(file);
    // One too large to read is refused by the play scene, as a damaged chart.
    if (!text || text->size() > SongMusicDataModel::LARGEST_FILE)
        return text;
    const auto chart = FromJson<SongMusicDataModel>(*text);
    return chart ? std::move(text) : Failure{chart.Error()};
}

void DropFromCache(const std::string& file)
{
    if (const Result<> removed = Use<FileSystem>().Remove(file); !removed)
        Log::Error(removed.Error());
}

// Read from the package, which is never written to, in place of the cache.
bool IsPackaged(const SongDataModel& song, const std::string& file)
{
    // A song marked local whose file is missing from the package is still looked for in the cache
    // and on the server.
    return song.IsLocal && Use<Resources>().Exists(file);
}

bool Contains(const std::vector<int>& songIDs, int songID)
{
    return std::ranges::find(songIDs, songID) != songIDs.end();
}
} // namespace

void SoundManager::LoadSong(SongRef songData, ProgressCallback onDownloadProgress)
{
    Initialize();
    // A preview still waiting for its audio would otherwise start playing once this load's audio
    // arrives.
    StopRoutine(_cts);
    // LoadSongMp3 may complete the audio at once for a song already loaded. A chart flag left from
    // an earlier load would then post LoadSongSuccess before LoadSongData has run.
    m_isLoadSongDataSuccess = m_isLoadSongMp3Success = false;
    LoadSongMp3(songData, std::move(onDownloadProgress), true);
    LoadSongData(songData);
}

void SoundManager::LoadSongMp3(SongRef songData, ProgressCallback onDownloadProgress, bool reset)
{
    Initialize();
    if (!songData)
        return FailLoad();
    const int songID = m_wantedAudioID = songData->ID;
    // A chart of another song must not pair with this audio. With chart 7 wanted and audio 8 asked
    // for, chart 7 is forgotten, and a download of it still under way only fills the cache.
    if (m_wantedChartID != songID)
    {
        m_wantedChartID = NO_SONG;
        m_isLoadSongDataSuccess = false;
    }

    // The ID is set when decoding starts, so this also catches a second request for a song still
    // being decoded.
    if (m_currentSongIDLoaded == songID && songID != NO_SONG)
    {
        if (reset)
            StopSong();
        if (!m_isDecoding) // else the clip is still another song's, and the decode will complete this load
            CompleteAudio();
        return;
    }

    m_currentSongIDLoaded = NO_SONG;
    m_isLoadSongMp3Success = m_isDecoding = false;
    // Outdates a decode still running: one started under serial 4 finds 5 when it ends, and its
    // clip is dropped.
    ++m_decodeSerial;

    const std::string file = SongFile(*songData, SONG_EXTENSION);
    auto& files = Use<FileSystem>();
    if (const auto& resources = Use<Resources>(); IsPackaged(*songData, file))
    {
        const auto readPackaged = [&resources, &files, file, scratch = SONG_MP3_PATH + "/" + TEMP_SONG] {
            Result<std::string> bytes = resources.ReadBytes(file);
            if (bytes) // a full disk must not keep a packaged song from playing
                (void)files.Write(scratch, *bytes);
            return bytes;
        };
        Decode(songID, readPackaged, "");
    }
    else if (files.Exists(file))
        Decode(
            songID, [&files, file] { return files.Read(file); }, file);
    else if (!IsDownloadSong(songID))
        DownloadAudio(songData, std::move(onDownloadProgress));
}

void SoundManager::DownloadAudio(const SongRef& songData, ProgressCallback onDownloadProgress)
{
    const int songID = songData->ID;
    // Listed before DownloadFile is called, which can run the failure callback before it returns.
    // An ID added afterwards would stay listed and block later downloads of the song.
    m_listSongDownloading.push_back(songID);
    PostEvent(*this, ZKEventID::LoadSongDownloadStart);
    if (!onDownloadProgress)
    {
        CurrentDownloadProcess = 0;
        onDownloadProgress = Guarded(*this, [this, songID](float progress) {
            if (m_wantedAudioID == songID)
                CurrentDownloadProcess = progress;
        });
    }

    const auto ending = [this, songData](bool isSaved) {
        return Guarded(*this, [this, songData, isSaved] {
            std::erase(m_listSongDownloading, songData->ID);
            // What is wanted is checked when the download ends, not when it began. After loads of
            // 7, 8 and 7 again, the third starts no second download of 7, and this ending serves
            // it. The second test skips a song that has been loaded, or is being decoded, in the
            // meantime.
            if (m_wantedAudioID == songData->ID && m_currentSongIDLoaded != songData->ID)
                isSaved ? LoadSongMp3(songData, {}, false) : FailLoad();
        });
    };
    StorageManager::Instance().DownloadFile(SongFile(*songData, SONG_EXTENSION), false, ending(true), ending(false),
                                            std::move(onDownloadProgress), true);
}

void SoundManager::Decode(int songID, std::function<Result<std::string>()> read, std::string cachedFile)
{
    m_currentSongIDLoaded = songID;
    m_isDecoding = true;
    Use<Audio>().LoadClip(std::move(read),
                          Guarded(*this, [this, serial = m_decodeSerial, cachedFile](const auto& clip) {
                              if (serial == m_decodeSerial)
                                  OnDecoded(clip, cachedFile);
                          }));
}

void SoundManager::OnDecoded(const Result<AudioClipRef>& clip, const std::string& cachedFile)
{
    m_isDecoding = false;
    // A failed decode puts null on the source, so that the previous song cannot sound in place of
    // this one.
    m_audioClip = clip ? *clip : nullptr;
    m_audioSource->SetClip(m_audioClip);
    if (clip)
        return CompleteAudio();

    Log::Error("Error loading OGG file: " + clip.Error());
    // With the ID forgotten and the cached file dropped, the next load can download the song again
    // instead of failing on the same bytes.
    m_currentSongIDLoaded = NO_SONG;
    if (!cachedFile.empty())
        DropFromCache(cachedFile);
    FailLoad();
}

void SoundManager::CompleteAudio()
{
    m_isLoadSongMp3Success = true;
    PostEvent(*this, ZKEventID::LoadSongMP3Success);
    CheckLoadSong();
}

void SoundManager::LoadSongData(SongRef songData)
{
    if (!songData)
        return;
    m_wantedChartID = songData->ID;

    const std::string file = SongFile(*songData, SONG_DATA_EXTENSION);
    const bool isPackaged = IsPackaged(*songData, file);
    if (!isPackaged && !ZKGameConfig::SaveSetting().Exists(file))
        return DownloadChart(songData);

    Result<std::string> text = isPackaged ? Use<Resources>().ReadBytes(file) : ReadCachedChart(file);
    if (!text)
    {
        Log::Error(file + ": " + text.Error());
        DropCachedChart(*songData);
        return FailLoad();
    }
    SongDataString = *std::move(text);
    m_isLoadSongDataSuccess = true;
    CheckLoadSong();
}

void SoundManager::DownloadChart(const SongRef& songData)
{
    // The download already running reads the chart when it ends, provided this song is the wanted
    // one by then.
    if (Contains(m_listChartDownloading, songData->ID))
        return;
    m_listChartDownloading.push_back(songData->ID);

    const auto ending = [this, songData](bool isSaved) {
        return Guarded(*this, [this, songData, isSaved] {
            std::erase(m_listChartDownloading, songData->ID);
            if (m_wantedChartID == songData->ID)
                isSaved ? LoadSongData(songData) : FailLoad();
        });
    };
    // Unlike the audio, a chart is asked for at the first base address only, and without a
    // progress callback.
    StorageManager::Instance().DownloadFile(SongFile(*songData, SONG_DATA_EXTENSION), false, ending(true),
                                            ending(false), {}, false);
}

void SoundManager::CheckLoadSong()
{
    if (!m_isLoadSongDataSuccess || !m_isLoadSongMp3Success)
        return;
    // Cleared before the event, so that a pair is announced once and a listener that starts a new
    // load does not have its flags wiped afterwards.
    m_isLoadSongDataSuccess = m_isLoadSongMp3Success = false;
    SoundLength = GetCurrentSongLength();
    PostEvent(*this, ZKEventID::LoadSongSuccess);
}

void SoundManager::FailLoad()
{
    // Either half failing ends the listening, and IsListeningSong is already false when listeners
    // hear of the failure.
    m_isListening = false;
    PostEvent(*this, ZKEventID::LoadSongFailed);
}

void SoundManager::DropCachedChart(const SongDataModel& songData)
{
    DropFromCache(SongFile(songData, SONG_DATA_EXTENSION));
}

void SoundManager::DropCachedAudio(const SongDataModel& songData)
{
    // Only the ID is forgotten, which closes the shortcut in LoadSongMp3. The clip stays on the
    // audio source until the next decode replaces it.
    if (m_currentSongIDLoaded == songData.ID && !m_isDecoding) // a decode under way ends its own load
        m_currentSongIDLoaded = NO_SONG;
    if (const std::string file = SongFile(songData, SONG_EXTENSION); !IsPackaged(songData, file))
        DropFromCache(file);
}

bool SoundManager::IsDownloadSong(int songID) const
{
    return Contains(m_listSongDownloading, songID);
}
} // namespace Zendrik
