// The long-lived state of the game: the remote configuration, the song catalogue and the song being played, the
// haptics switch and the back key.
#pragma once

#include "engine/Core/DateTime.h"
#include "framework/GameConfig/RemoteConfigDataModel.h"
#include "framework/GameData/ListSongServersConfig.h"
#include "framework/GameData/SongMusicDataModel.h"
#include "framework/Observer/EventDispatcher.h"

namespace Zendrik
{
enum class ZKVibrationType
{
    Light,
    Medium,
    Heavy
};

class GameManager final : public SingletonMono<GameManager>
{
public:
    enum class VibrateNoteType
    {
        NormalNote,
        ButtonNote,
        CirleNote
    };

    bool IsFirstTime = true;       // while it is set, every run is reported as the first
    bool IsFirstUserStart = false; // the first run has lasted long enough to count
    SongMusicDataModel CurrentSongMusicData;
    int Song_CurrentStar = 0;
    bool Vibrate = false;
    ListSongServersConfig ListSong;
    SongRef CurrentSong;

    // Start-up (GameManager.cpp)
    void InitializeBasic();
    void InitializeGameMusic();
    void InitializeGameMusicABTestSong();

    // Remote configuration (GameManager.cpp)
    RemoteConfigDataModel& RemoteConfigData();
    void LoadLocalRemoteConfig();
    void UpdateNewRemoteconfig(std::optional<RemoteConfigDataModel> record, bool isSaveFile);
    void UpdateStorageURL();
    void LoadLocalizeSupport();

    // Finding, loading and renewing the catalogue (GameManagerCatalogue.cpp)
    void LoadGameDataVersion();
    void DownloadGameDataVersion();
    bool CheckVersionToDownloadFile(const GameConfigVersion& offered);
    void LoadListSongServers();
    void LoadListSongServersABTestSong();
    void DownloadSongServers();
    std::string GetFileNameChangeByConfig(const std::string& baseName);
    std::string GetFileNameSpecificLocation(const std::string& name);
    std::string GetCountryCode() const;

    // Playing (GameManagerPlay.cpp)
    void PlaySongWithMode(SongRef song);
    void PlaySong(SongRef song, std::string_view songPlayType, std::string_view songMode);
    void PlaySong(int id, std::string_view songPlayType);
    void ListenLastSong();
    void ReloadGame();
    bool IsConnectionOnline() const;
    void LoadRecentlyPlayedSong();
    void SaveRecentlyPlayedSong(int id);
    SongList Music_GetListRecentlySongPlayed(); // newest first
    void DeleteDataUserPlayOfSongDaily(int id);

    // Suggesting songs (GameManagerSuggestions.cpp)
    int Music_GetRandomDailySong();                       // the same id for 24 hours; 0 when every song is owned
    static std::optional<DateTime> DailySongChangeTime(); // of the song drawn last; none before a draw
    // `idDailySongRef` is set when the daily song was put first.
    SongList Music_GetRandomSongResult(const SongRef& currentSong, int count, int& idDailySongRef);
    SongRef Music_GetNextSongUnlock(const SongRef& currentSong);
    SongList GetRandomSongResult(int count) const;
    static void AddNextSongToPlay(SongList& result, const SongList& list, int& count);

    // Asking the catalogue, in its order (GameManagerQueries.cpp)
    SongRef GetSongData(int id) const { return ListSong.GetSongData(id); }
    const SongList& Music_GetListSong() const { return ListSong.ListSong; }
    SongList Music_GetListSong(int maxSong) const; // at least one
    SongList Music_GetListSongByID(const std::vector<int>& ids) const { return ListSong.GetListSong(ids); }
    SongList Music_GetListSongTag(SongTag tag) const { return ListSong.GetListSong(tag); }
    SongList Music_GetListSongFavorite() const;
    SongList Music_GetListSongLocked() const;
    SongList Music_GetListSongUncompleted() const;
    SongList Music_SearchSong(std::string_view text) const;
    SongList Music_SearchSong(SongTag tag) const { return ListSong.GetListSong(tag); }
    SongList Music_SearchSong(SongDifficult songDifficult) const;
    SongRef Music_GetNextSongLocked() const;
    SongRef GetSongNextSong() const;
    int CalculateSongOwned() const { return CalculateSongOwnedInAListSong(ListSong.ListSong); }
    static int CalculateSongOwnedInAListSong(const SongList& list);
    // "Pop_Rock", read up to the first word that is no tag.
    static std::vector<SongTag> ParseStringToListTag(std::string_view text);
    const std::vector<ListSongAlbum>& GetAllSongAlbums() const { return m_allSongAlbums; }

    // Haptics (GameManagerInput.cpp)
    bool IsVibration() const { return m_isVibration; }
    void GetCurrentVibrationSetting();
    bool ChangeViabrtionSetting(); // flips the switch and answers its new state
    void OnTriggerVibration(ZKVibrationType strength) const;
    void CustomTriggerVibration(VibrateNoteType type);

    // The back key runs the action pushed last: AddButtonBackAction({*this, &Door::Close}) (GameManagerInput.cpp)
    void AddButtonBackAction(EventCallback action);
    void ExecuteButtonBackAction();
    void RemoveButtonBackAction(const std::optional<EventCallback>& action = {}); // the top one by default
    void ClearButtonBackAction() { m_executionQueue.clear(); }
    void ButtonBackControl();

private:
    static constexpr auto LOG_TAG = "[GameManager] ";
    static constexpr auto DATA_EXTENSION = ".json";

    void Update() override { ButtonBackControl(); }
    void InitializeMusic(void (GameManager::*loadCatalogue)());
    void ResetActionChangeScene();
    void LoadCatalogue(const std::string& baseName);
    void FetchText(const std::string& fileName, std::function<void(const std::string&)> onText);
    void OpenPlayScene(SongRef song);

    std::optional<std::vector<int>> m_listLastSongPlayedIDs;
    std::vector<ListSongAlbum> m_allSongAlbums;
    std::optional<RemoteConfigDataModel> m_remoteConfigData;
    std::string m_urlStorage;
    LocalizeSupport m_localizeSupport;
    bool m_isNewerConfigInAPK = true; // the packaged data is at least as new as the saved copies
    GameConfigVersion m_gameDataVersion;
    std::string m_announcedDataVersion;          // the server's file, held back until its catalogue is saved
    std::vector<EventCallback> m_executionQueue; // the top comes first
    bool m_isVibration = false;
};
} // namespace Zendrik
