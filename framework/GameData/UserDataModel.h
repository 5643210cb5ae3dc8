// The player's profile, as it is saved. Dates are ISO 8601 local time.
#pragma once

#include "engine/Core/Math.h"
#include "framework/Namespace.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Zendrik
{
struct IntPair
{
    int x = 0;
    int y = 0;

    friend bool operator==(IntPair, IntPair) = default;
};
BOOST_DESCRIBE_STRUCT(IntPair, (), (x, y))

// The result of one run, or the best of each figure over all runs of a song.
struct MuiscSongDataModel
{
    int SongID = 0;
    int HighScore = 0;
    int HighStar = 0;
    int HighestPerfectQuantity = 0;
    int MaxPerfectNote = 0;
};
BOOST_DESCRIBE_STRUCT(MuiscSongDataModel, (), (SongID, HighScore, HighStar, HighestPerfectQuantity, MaxPerfectNote))

struct SongScoreDataModel
{
    int ID = 0;
    int Score = 0;
    int Star = 0;
};
BOOST_DESCRIBE_STRUCT(SongScoreDataModel, (), (ID, Score, Star))

struct UserDataModel
{
    int GetTotalStar() const
    {
        int stars = 0;
        for (const SongScoreDataModel& line : ListHighScore)
            stars = AddClamped(stars, line.Star);
        return stars;
    }

    void CreateNewData() {}

    bool IsTutorialSongCompleted = false;
    bool IsShowedFisrtResultTutPopUp = false;
    bool IsFirstUnlockedSong = false; // the free first pick of a song has been used
    bool IsFirstWinGameRewardCollected = false;
    int StarCollected = 0;
    std::vector<MuiscSongDataModel> ListMusicData;
    int LifeAmount = 3;
    int CurrentCatID = 0;
    std::vector<int> ListCatIDUnlocked;
    std::vector<IntPair> ListCountAdsUnlockCat; // a cat, and the ads watched for it
    IntPair NewCharacterProgress;               // a cat, and the percentage reached
    int CountShowDailyReward = 0;               // launches, up to 2
    bool IsMusicOn = true;
    std::string FirstTimePlayGame;
    std::string LastTimePlay; // of the last day counted
    int DaysPlayed = 0;
    double LTVCurrent = 0; // ad revenue so far
    int D0_AdsCount = 0;
    int D7_AdsCount = 0;
    int D7_LevelStartCount = 0;
    int Level = 1;
    std::string ID;
    std::string FacebookID;
    std::string Name;
    int Coin = 0;
    std::vector<int> ListSongOwned;
    std::vector<int> ListSongFavorited;
    bool IsRated = false;
    int CountShowRate = 0;
    std::vector<SongScoreDataModel> ListHighScore;
    std::string AchievementUserValue;       // JSON
    std::string AchievementPropertiesValue; // JSON
};
BOOST_DESCRIBE_STRUCT(UserDataModel, (),
                      (IsTutorialSongCompleted, IsShowedFisrtResultTutPopUp, IsFirstUnlockedSong,
                       IsFirstWinGameRewardCollected, StarCollected, ListMusicData, LifeAmount, CurrentCatID,
                       ListCatIDUnlocked, ListCountAdsUnlockCat, NewCharacterProgress, CountShowDailyReward, IsMusicOn,
                       FirstTimePlayGame, LastTimePlay, DaysPlayed, LTVCurrent, D0_AdsCount, D7_AdsCount,
                       D7_LevelStartCount, Level, ID, FacebookID, Name, Coin, ListSongOwned, ListSongFavorited, IsRated,
                       CountShowRate, ListHighScore, AchievementUserValue, AchievementPropertiesValue))
} // namespace Zendrik
