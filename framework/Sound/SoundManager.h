// The owner of all that the game hears. It loads a song's audio and chart from the package, the cache or the storage
// server, plays it for a run or as a preview, and plays the sound effects.
//
// A load reports on the event bus. One that a newer load has replaced only fills the cache.
#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Result.h"
#include "framework/GameData/SongDataModel.h"
#include "framework/Singleton/SingletonMono.h"

#include <map>

namespace Engine
{
class AudioSource;
}
namespace Services
{
class SoundEventInstance;
}

namespace Zendrik
{
class SoundManager final : public SingletonMono<SoundManager>
{
public:
    using ProgressCallback = std::function<void(float)>;

    static constexpr auto LOG_TAG = "[SoundManager] ";
    static constexpr auto SONG_EXTENSION = ".ogg";
    static constexpr auto SONG_DATA_EXTENSION = ".json";
    static constexpr auto TEMP_SONG = "temp_song.ogg";

    static constexpr auto BUTTON_SOUND = "event:/Master/button_sound";
    static constexpr auto ERROR_PIANO = "event:/SoundFX/error_piano";
    static constexpr auto HAND_CLAP = "event:/SoundFX/handclap";
    static constexpr auto COIN = "event:/SoundFX/Coin";
    static constexpr auto COUNT = "event:/SoundFX/Count";
    static constexpr auto CONTINUED = "event:/SoundFX/Continued";
    static constexpr auto QP_STAR_TAKE = "event:/MiniGame/qp_star_take";
    static constexpr auto QP_STAR = "event:/MiniGame/qp_star_"; // the number of stars follows
    static constexpr auto EC_TAKENOTE = "event:/Velmoth/eat_";
    static constexpr auto EC_TAKE_FULL = "event:/Velmoth/eat_full";
    static constexpr auto HIT_BUTON_NOTE = "event:/SoundFX/ButtonNote";
    static constexpr auto HIT_CIRCLE_NOTE = "event:/SoundFX/CircleNote";

    static inline std::string& SONG_MP3_PATH = ClassWide<std::string>(); // the whole path of the download cache

    SoundManager();
    ~SoundManager() override;

    void Initialize();

    // Loading. Without a progress callback, a download's progress goes to CurrentDownloadProcess.
    void LoadSong(SongRef songData, ProgressCallback onDownloadProgress = {});
    void LoadSongMp3(SongRef songData, ProgressCallback onDownloadProgress, bool reset);
    void LoadSongData(SongRef songData);
    void CheckLoadSong();
    void DropCachedChart(const SongDataModel& songData);
    // Also forgets the decoded audio, so that the next load fetches it again. A packaged song's audio stays.
    void DropCachedAudio(const SongDataModel& songData);
    bool IsDownloadSong(int songID) const;
    int CurrentSongIDLoaded() const { return m_currentSongIDLoaded; }

    // Playback. Times are seconds of the chart.
    void PlaySong(float timeSong);
    void ResumeSong(float timeSong);
    void StopSong();
    void SetPauseSong(bool isPause);
    void ChangeSpeed(float pitch);
    void UpdateMusicLatency();
    bool IsPlayingSong(int songID) const; // only after a load of the audio alone
    bool IsSongPlaying() const;
    float GetCurrentSongTime() const;
    float GetCurrentSongLength() const;

    // Previews.
    void LoadSongListeningQuenpaw(SongRef songData, ProgressCallback onDownloadProgress, bool forcePlay);
    void LoadSongListening(SongRef songData, ProgressCallback onDownloadProgress, bool forcePlay);
    void ListenLastSong(bool isForce);
    void CheckToPlayListeningSong();
    void PlaySongListen();
    void StopSongListening();
    bool IsListeningSong(int songID) const { return m_isListening && songID == m_currentSongLoaded; }
    int CurrentSongLoaded() const { return m_currentSongLoaded; }

    // Sound effects.
    void PlaySound(std::string_view path, bool forceSound = false);
    void PlayButtonSound() { PlaySound(BUTTON_SOUND); }
    void PlaySoundInstance(const std::string& soundPath, bool forceSound = false);
    void StopSound(const std::string& path);
    bool ChangeSoundSetting();
    bool IsSoundOn() const { return m_isSoundOn; }

    // Another platform has an audio session to look after; this one has none.
    void IOSFixInterruptSound() {}
    void SetAudioSession() {}
    void IOSPauseMusicBackground() {}
    void IOSResumeMusicBackground() {}
    bool IsBluethoothConnected() const { return false; }

    std::string SongDataString;       // the chart of the song last loaded
    float CurrentDownloadProcess = 0; // 0 to 1
    float SoundLength = 0;            // seconds

private:
    static constexpr int NO_SONG = -1;

    void Awake() override;
    void Start() override { Initialize(); }
    void OnDestroy() override;

    Task SetUpAudioSessionLater();

    void DownloadAudio(const SongRef& songData, ProgressCallback onDownloadProgress);
    void DownloadChart(const SongRef& songData);
    void Decode(int songID, std::function<Result<std::string>()> read, std::string cachedFile);
    void OnDecoded(const Result<AudioClipRef>& clip, const std::string& cachedFile);
    void CompleteAudio();
    void FailLoad();

    void OnLoadSongMP3Success() { m_canPlaySong = true; }
    Task PlaySongAsync(float startTime);

    bool m_isInit = false;
    bool m_isSoundOn = true;
    std::map<std::string, std::unique_ptr<Services::SoundEventInstance>> m_dicEventInstance;

    std::unique_ptr<AudioSource> m_audioSource;
    AudioClipRef m_audioClip; // null after a failed decode
    bool m_isPauseMusicBackgroundIOS = false;
    float m_musicLatency = 0; // seconds added to every start position

    int m_currentSongIDLoaded = NO_SONG; // on the audio source or being decoded for it
    int m_wantedAudioID = NO_SONG;       // of the newest load
    int m_wantedChartID = NO_SONG;
    int m_decodeSerial = 0; // of the newest decode
    bool m_isDecoding = false;
    bool m_isLoadSongDataSuccess = false;
    bool m_isLoadSongMp3Success = false;
    std::vector<int> m_listSongDownloading;
    std::vector<int> m_listChartDownloading;

    int m_currentSongLoaded = 0; // last started as a preview
    int m_lastSongListeningID = NO_SONG;
    bool m_isListening = false;
    bool m_canPlaySong = false;
    RoutineId _cts = RoutineId::None; // the preview that waits for its audio
    std::string m_musicPath;          // where previews come from, on the server and on disk
    std::string m_musicPathLocal;
};
} // namespace Zendrik
