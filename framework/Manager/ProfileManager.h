// The player's profile, every change that the game makes to it, and its save file. A change asks for a save; one
// write carries all the changes of a moment, and during a run only the urgent ones cause a write.
#pragma once

#include "engine/Core/Result.h"
#include "framework/GameData/SongDataModel.h"
#include "framework/GameData/UserDataModel.h"
#include "framework/Singleton/SingletonMono.h"

namespace Zendrik
{
class ProfileManager final : public SingletonMono<ProfileManager>
{
public:
    static constexpr double MIN_TIME_SAVE = 0.2; // real seconds, over which the changes of a moment are gathered

    // What is set here directly is written with the next save.
    UserDataModel UserData;

    // The file (ProfileManager.cpp)
    static Result<UserDataModel> ReadProfile(std::string_view text); // a saved profile, as a launch reads it
    void Initialize();
    void LoadUserData();
    void CreateNewUserData();
    void SaveLocalUserData(bool forceSave = false);
    // At once: before a file of another kind records what the change has brought, such as a claim of the day's pack.
    void WriteNow() { WriteUserData(); }
    void SyncData(UserDataModel userData, bool isReloadGame);
    void OnSignOutFirebase() { SyncData({}, true); }

    // Single values (ProfileManagerProgress.cpp)
    bool IsTutorialSongCompleted() const { return UserData.IsTutorialSongCompleted; }
    void SetIsTutorialSongCompleted(bool value);
    bool IsFirstWinGameRewardCollected() const { return UserData.IsFirstWinGameRewardCollected; }
    void SetIsFirstWinGameRewardCollected(bool value);
    int GetStarCollected() const { return UserData.StarCollected; }
    int LifeAmount() const { return UserData.LifeAmount; }
    void SetLifeAmount(int value);
    int CurrentCatID() const { return UserData.CurrentCatID; }
    void SetCurrentCatID(int value);
    IntPair NewCharacterProgress() const { return UserData.NewCharacterProgress; }
    void SetNewCharacterProgress(IntPair value);
    bool IsRated() const { return UserData.IsRated; }
    void SetIsRated(bool value);
    int Level();
    void SetLevel(int value);
    const std::string& Name() const { return UserData.Name; }
    void SetName(std::string value);
    int Coin() const { return UserData.Coin; }
    void SetCoin(int value);
    const std::string& UserID() const { return UserData.ID; }
    const std::string& FacebookID() const { return UserData.FacebookID; }
    std::string& AchievementUserValue() { return UserData.AchievementUserValue; }
    std::string& AchievementPropertiesValue() { return UserData.AchievementPropertiesValue; }
    int CountShowDailyReward() const { return UserData.CountShowDailyReward; }
    void SetCountShowDailyReward(int value); // ignored once the count has reached 2
    bool CanShowDailyReward() const { return UserData.CountShowDailyReward > 1; }

    // Cats and coins (ProfileManagerProgress.cpp)
    template <class Cat>
    bool IsUnlockedCat(const Cat& cat) const
    {
        return cat.Price.Type == decltype(cat.Price.Type)::Free || HasUnlockedCat(cat.ID);
    }
    void UnlockCat(int id);
    int CountAdsUnlockCat(int id, int maxCount); // one more ad watched; the last one unlocks and selects the cat
    int GetCountAdsUnlockCat(int id) const;
    // A level of 0 or less stands for the player's own. The caller checks the balance before it spends.
    void CurrencyCoinEarn(int value, std::string_view source, int level = 0);
    void CurrencyCoinSpend(int value, std::string_view itemID, int level = 0);
    static bool ValidateCurrency(std::string_view currencyName, int previousValue, int value, std::string_view source);

    // Songs (ProfileManagerSongs.cpp)
    bool IsOwnSong(const SongDataModel& song) const;
    void UnlockSong(const SongDataModel& song);
    bool IsFavoritedSong(int id) const;
    void ChangeSongFavoriteStatus(int id);
    const std::vector<int>& ListSongFavorite() const { return UserData.ListSongFavorited; }
    int Music_GetStarTaked(int id) const { return BestOf(id).HighStar; }
    int Music_GetHighscoreTaked(int id) const { return BestOf(id).HighScore; }
    int GetMusic_TakePerfect(int id) const { return BestOf(id).HighestPerfectQuantity; }
    std::optional<SongScoreDataModel> GetSongHighScore(int id) const;
    int GetStarOfSong(int id) const { return GetSongHighScore(id).value_or(SongScoreDataModel()).Star; }
    int GetScoreOfSong(int id) const { return GetSongHighScore(id).value_or(SongScoreDataModel()).Score; }
    int GetTotalStar() const { return UserData.GetTotalStar(); }
    void SaveSongDataMusic(const MuiscSongDataModel& result);
    void SaveSongScore(const SongScoreDataModel& line);
    void DeleteUserDataPlaySong(int id);

    // Days, and what is offered once a day (ProfileManagerDays.cpp)
    int CountDayPlayGame();
    int CountRealDayPlayedGame();
    bool CanShowPopupRate() const;
    bool IsTodayShowRateBox() const;
    bool IsTodayShowDailyRewardAuto() const;
    void UpdateRateUsCheck();

    // Checkpoints that are reported to analytics (ProfileManagerCheckpoints.cpp)
    void TrackingAdsFirst7Day();
    void TrackingLevelFirst7Day();
    void OnAdsShow();
    void OnLevelStart();
    void TrackingUserData();
    void LTVAddRevenue(double revenue);

private:
    enum class SaveFailure
    {
        None,
        Untold,
        Told
    };

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { WriteUserData(); }

    Task SaveSoon();
    void WriteUserData();
    void TellSaveFailure();

    template <class T>
    bool Change(T& field, T value, bool forceSave);
    bool HasUnlockedCat(int id) const;
    void AddCoins(int amount, std::string_view source);
    MuiscSongDataModel BestOf(int songID) const; // all zero for a song never finished

    void CheckAdsCount();
    void CheckLevelStartCount();
    void LTVCheckDay();
    void LTVCheckCheckpoint();
    double LTVCheckCheckpointPassed() const;

    bool m_isInit = false;
    bool m_isWritePending = false;
    SaveFailure m_saveFailure = SaveFailure::None;

    // Each is empty while there is nothing left to report.
    std::optional<int> m_adsCurrentCheckpoint;
    std::optional<int> m_levelCurrentCheckpoint;
    std::optional<double> m_ltvCurrentCheckpoint;
    std::optional<int> m_dayCountLTV;
};
} // namespace Zendrik
