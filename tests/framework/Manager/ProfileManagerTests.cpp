/*
 * Boots the game, changes the player's profile, and compares what the running profile says with
 * what has reached the "user_data" record. Changes are not written at once, so a test must step
 * the game past the gathering wait before it reads the record, or else quit or boot again and look
 * at what was loaded. The same cycle is used with spoilt files, with a disk that refuses the
 * profile and at chosen dates, to show what each launch takes over from the one before. Some tests
 * read the reported analytics events instead.
 */
#include "engine/Core/Time.h"
#include "engine/Storage/FileSystem.h"
#include "engine/UI/Text.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/UI/UIPopUpNotification.h"
#include "tests/Support/ManagersJourney.h"

#include <gmock/gmock.h>

#include <climits>
#include <filesystem>

using namespace Zendrik;

namespace
{
class ProfileTest : public ManagersJourney
{
protected:
    // Reads the record anew from storage at each call, so it shows what the next launch would find
    // and not what the profile holds in memory. The result is dereferenced unchecked, so call it
    // only once a readable profile has been written.
    static UserDataModel OnDisk() { return *ZKGameConfig::SaveSetting().LoadRecord<UserDataModel>("user_data"); }

    // Earns coins and lets them be written.
    void Earn(int coins)
    {
        // The coins go through the profile's own method, which marks the change for writing. The
        // 0.3 seconds that follow are longer than the wait that gathers changes.
        Profile().CurrencyCoinEarn(coins, "test");
        Game().Step(0.3);
    }
};

// The profile cannot be written, as on a full disk; everything else can.
class FullDisk final : public FileSystem
{
public:
    using FileSystem::FileSystem;

    Result<> Append(std::string_view path, std::string_view bytes) override
    {
        // Matches by prefix, so a name that merely begins with "user_data" is refused as well. The
        // remaining files are appended as usual, so the game itself still runs.
        if (path.starts_with("user_data"))
            return Failure{"No space left on device"};
        return FileSystem::Append(path, bytes);
    }
};

// The second unlock comes 0.1 seconds after the first, and the record is read 0.15 seconds after
// that. Both changes must therefore be on disk within 0.25 seconds of the first one.
TEST_F(ProfileTest, ChangesOfOneMomentShareOneLateWrite)
{
    Boot();
    EXPECT_FALSE(m_data.Has("user_data"));
    Profile().UnlockCat(5);
    Game().Step(0.1);
    Profile().UnlockSong(*Manager().GetSongData(7));
    Game().Step(0.15);
    EXPECT_EQ(OnDisk().ListCatIDUnlocked, Ids{5});
    EXPECT_EQ(OnDisk().ListSongOwned, Ids{7});

    // Every write has a fresh nonce, so equal bytes mean that none took place.
    const std::string written = m_data.Read("user_data");
    // Sets the life amount to the value it already has, which must not count as a change.
    Profile().SetLifeAmount(Profile().LifeAmount());
    Game().Step(0.3);
    EXPECT_EQ(m_data.Read("user_data"), written);
}

// A song unlocked over a run, from the list that the run's menu opens, is the player's at once.
TEST_F(ProfileTest, DuringARunOnlyUrgentChangesAreWrittenUntilThePlayerLeaves)
{
    Boot();
    ASSERT_TRUE(Reaches("MainGame"));
    // A favourite is not urgent, so during a run it stays in memory even after the usual wait.
    Profile().ChangeSongFavoriteStatus(7);
    Game().Step(0.3);
    EXPECT_EQ(OnDisk().ListSongFavorited, Ids{});

    // Going to the background writes what was held back, with no step of time in between.
    Game().Background();
    EXPECT_EQ(OnDisk().ListSongFavorited, Ids{7});
    Game().Foreground();

    // A new life amount and an unlocked song are urgent: unlike the favourite above, both reach
    // the disk in the middle of the run.
    Profile().SetLifeAmount(1);
    Game().Step(0.3);
    EXPECT_EQ(OnDisk().LifeAmount, 1);
    Profile().UnlockSong(*Manager().GetSongData(8));
    Game().Step(0.3);
    EXPECT_EQ(OnDisk().ListSongOwned, Ids{8});

    // The field is set directly and no save is asked for, so the value is there after the next
    // boot only if ending the running game writes the profile.
    Profile().UserData.IsMusicOn = false;
    Boot();
    EXPECT_FALSE(Profile().UserData.IsMusicOn);
}

// The wait that gathers the changes of a moment is in real time.
TEST_F(ProfileTest, AChangeIsWrittenSoonWhileTheGamesTimeStandsStill)
{
    const struct
    {
        const char* Name;
        std::function<void(bool)> StandStill;
    } ways[] = {{"held, as by a full-screen ad", [](bool still) { Time::SetHeld(still); }},
                {"scaled to nothing", [](bool still) { Time::SetScale(still ? 0 : 1); }}};
    Boot();
    // Lets any change made by booting be written first, so that the writes checked below come from
    // the coins earned in the loop.
    Game().Step(0.3);
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.Name);
        way.StandStill(true);
        Profile().CurrencyCoinEarn(10, "test");
        Game().Step(0.3);
        // Time runs again before the next row, so that each way of standing still is tried alone.
        way.StandStill(false);
        EXPECT_EQ(OnDisk().Coin, Profile().Coin());
    }
}

TEST_F(ProfileTest, AnUnreadableFileIsKeptBesideTheNewProfile)
{
    // Two rounds show that the second unreadable file gets a number of its own and does not
    // replace the first one set aside.
    for (const char* garbage : {"first", "second"})
    {
        m_data.Write("user_data", garbage);
        Boot();
        EXPECT_EQ(Profile().LifeAmount(), 3);
        // The game must have ended before the next garbage goes in, or its own write could replace
        // it.
        Quit();
    }
    EXPECT_EQ(m_data.Read("user_data.unreadable-1"), "first");
    EXPECT_EQ(m_data.Read("user_data.unreadable-2"), "second");
}

TEST_F(ProfileTest, WhatIsNoProfileIsSetAsideAndTheNewProfileKept)
{
    // Another save file of the game, whole and readable, copied over the profile.
    Boot();
    // Saved through the game's own settings, so the file decodes without error and only its
    // content shows that it is no profile.
    ASSERT_TRUE(ZKGameConfig::SaveSetting().Save("other", R"({"Version": 4, "VersionSongServes": 2})"));
    Quit();
    // The raw bytes are taken, so the copy put under "user_data" is exactly what the game wrote
    // and can be compared after it was set aside.
    const std::string foreign = m_data.Read("other");

    const struct
    {
        const char* Name;
        std::function<void()> Spoil;
    } cases[] = {
        {"a folder", [this] { m_data.Write("user_data/inside", "kept"); }},
        {"another save", [&] { m_data.Write("user_data", foreign); }},
    };
    // The amount differs in each case, 10 and then 20, so a balance left over from the first case
    // cannot pass for that of the second.
    for (int coins = 10; const auto& test : cases)
    {
        SCOPED_TRACE(test.Name);
        // The boot before has left a profile file here. It has to go, as a folder of the same name
        // cannot be made beside it.
        std::filesystem::remove_all(m_data / "user_data");
        test.Spoil();
        Boot();
        EXPECT_EQ(Profile().Coin(), 0);
        Earn(coins);
        Quit();
        // This second boot shows that the new profile was really written to the place that the
        // foreign item had taken, and is not set aside in its turn.
        Boot();
        EXPECT_EQ(Profile().Coin(), coins);
        Quit();
        coins += 10;
    }
    // A folder is set aside whole, with its content, and takes a number from the same series as a
    // file.
    EXPECT_EQ(m_data.Read("user_data.unreadable-1/inside"), "kept");
    EXPECT_EQ(m_data.Read("user_data.unreadable-2"), foreign);
}

TEST_F(ProfileTest, AProfileThatCannotBeWrittenIsToldOnceAndTheOldOneKept)
{
    BootPastTutorial();
    Earn(50);
    Quit();

    // The replacement is put in before each launch and works on the same folder. The profile with
    // 50 coins can still be read, and only writing it fails.
    m_options.BeforeLaunch = [this] { Provide<FileSystem, FullDisk>(m_data.Path()); };
    Boot();
    ASSERT_TRUE(Reaches("MenuHome"));
    Earn(30);
    ASSERT_TRUE(Shows("UI_PopUp_Notification"));
    const auto& notice = *Use<Scenes>().Find<UIPopUpNotification>();
    EXPECT_EQ(notice.m_txtTitle->Value, "Not saved");
    EXPECT_THAT(notice.m_txtDescription->Value, testing::HasSubstr("progress could not be saved"));
    ASSERT_TRUE(Press("OnButtonClosePopUp"));
    // A second change fails to be written after the notice was closed, and must not open it again.
    // In memory the coins still add up: 50 + 30 + 30 = 110.
    Earn(30);
    Game().Step(1);
    EXPECT_FALSE(IsShown("UI_PopUp_Notification"));
    EXPECT_EQ(Profile().Coin(), 110);

    // With the ordinary file system back, the record holds the 50 coins of the last write that
    // succeeded. A failed write must leave the old record whole.
    m_options.BeforeLaunch = nullptr;
    Boot();
    EXPECT_EQ(Profile().Coin(), 50);
}

// Sums that would pass INT_MAX have to stop there, since overflow of a signed int is undefined
// behaviour in C++. The limits are saved and loaded first, so they also have to survive the
// record.
TEST_F(ProfileTest, CountersAtTheirLimitStayThere)
{
    Boot();
    UserData().CountShowDailyReward = UserData().Coin = UserData().StarCollected = INT_MAX;
    // These stars already add up to more than an int can hold, so the total over all songs has to
    // be limited while it is summed, and not just when a result is added.
    UserData().ListHighScore = {{.ID = 1, .Star = INT_MAX}, {.ID = 2, .Star = 3}};
    // The fields above were assigned directly, past the methods that mark a change, so the save is
    // asked for explicitly.
    Profile().SaveLocalUserData(true);
    Game().Step(0.3);
    Quit();

    Boot();
    // Five coins and a three-star result are added on top of full counters. Without a limit they
    // would wrap to negative numbers.
    Profile().CurrencyCoinEarn(5, "test");
    Profile().SaveSongDataMusic({.SongID = 4, .HighStar = 3});
    EXPECT_EQ(Profile().CountShowDailyReward(), INT_MAX);
    EXPECT_EQ(Profile().Coin(), INT_MAX);
    EXPECT_EQ(Profile().GetStarCollected(), INT_MAX);
    EXPECT_EQ(Profile().GetTotalStar(), INT_MAX);
}

TEST_F(ProfileTest, QuittingBeforeTheProfileIsLoadedLeavesItAlone)
{
    Boot();
    Profile().CurrencyCoinEarn(120, "test");
    Profile().CurrencyCoinSpend(50, "hat");
    // This launch only creates the manager, and the Boot() after it ends the launch again. If an
    // empty, not yet loaded profile were written on the way out, the 120 - 50 = 70 coins would be
    // lost.
    Launch();
    ProfileManager::Instance();
    Boot();
    EXPECT_EQ(Profile().Coin(), 70);
}

// The best score (250), stars (3) and perfect count (30) come from three different results of song
// 4. Collected stars grow only by the improvement: 1, then 2 more, then none, and 1 for song 5,
// which makes 4.
TEST_F(ProfileTest, EachFigureOfASongKeepsItsOwnBest)
{
    Boot();
    Profile().SaveSongDataMusic({.SongID = 4, .HighScore = 100, .HighStar = 1, .HighestPerfectQuantity = 30});
    Profile().SaveSongDataMusic({.SongID = 4, .HighScore = 90, .HighStar = 3, .HighestPerfectQuantity = 10});
    Profile().SaveSongDataMusic({.SongID = 4, .HighScore = 250, .HighStar = 2, .HighestPerfectQuantity = 20});
    Profile().SaveSongDataMusic({.SongID = 5, .HighScore = 10, .HighStar = 1});

    EXPECT_EQ(Profile().GetStarCollected(), 4);
    EXPECT_EQ(Profile().GetTotalStar(), 4);
    EXPECT_EQ(Profile().Music_GetStarTaked(4), 3);
    EXPECT_EQ(Profile().Music_GetHighscoreTaked(4), 250);
    EXPECT_EQ(Profile().GetScoreOfSong(4), 250);
    EXPECT_EQ(Profile().GetMusic_TakePerfect(4), 30);
}

// Ads are counted for each cat apart, so the one for cat 8 does not bring cat 7 closer. The third
// ad for cat 7 unlocks and selects it and removes its counter, which leaves only the pair {8, 1}.
TEST_F(ProfileTest, TheLastAdUnlocksAndSelectsACat)
{
    Boot();
    EXPECT_EQ(Profile().CountAdsUnlockCat(7, 3), 1);
    EXPECT_EQ(Profile().CountAdsUnlockCat(8, 3), 1);
    EXPECT_EQ(Profile().CountAdsUnlockCat(7, 3), 2);
    EXPECT_EQ(Profile().UserData.ListCatIDUnlocked, Ids{});
    EXPECT_EQ(Profile().CountAdsUnlockCat(7, 3), 3);
    EXPECT_EQ(Profile().CurrentCatID(), 7);
    EXPECT_EQ(Profile().UserData.ListCatIDUnlocked, Ids{7});
    EXPECT_EQ(Profile().UserData.ListCountAdsUnlockCat, (std::vector<IntPair>{{8, 1}}));
}

// Days since the first launch are full spans of 24 hours, not calendar dates. The second launch
// comes after 23 hours and is still day 0, the third after 7 days and 23 hours is day 7, and the
// fourth, two hours later, is day 8. Ads count up to and including day 7, so the last one adds
// nothing. The long absence before the third launch adds one day played, not seven.
TEST_F(ProfileTest, LaunchesCountDaysAndTheFirstWeekEndsAfterSeven)
{
    const struct
    {
        const char* Now;
        int DaysSinceFirst, DaysPlayed, Launches, AdsCounted;
    } launches[] = {{"2027-01-05T10:00:00", 0, 1, 1, 1},
                    {"2027-01-06T09:00:00", 0, 1, 2, 2},
                    {"2027-01-13T09:00:00", 7, 2, 2, 3},
                    {"2027-01-13T11:00:00", 8, 2, 2, 3}};
    for (const auto& launch : launches)
    {
        SCOPED_TRACE(launch.Now);
        BootAt(launch.Now);
        Profile().OnAdsShow();
        EXPECT_EQ(Profile().CountDayPlayGame(), launch.DaysSinceFirst);
        EXPECT_EQ(Profile().UserData.DaysPlayed, launch.DaysPlayed);
        EXPECT_EQ(Profile().CountShowDailyReward(), launch.Launches);
        EXPECT_EQ(Profile().UserData.D7_AdsCount, launch.AdsCounted);
    }
}

TEST_F(ProfileTest, EachCheckpointIsReportedOnce)
{
    Boot();
    // Nine calls pass the checkpoint at 5 and stop short of 10. The sixth to the ninth are above 5
    // as well and must not report it again.
    for (int shown = 0; shown < 9; ++shown)
    {
        Profile().OnAdsShow();
        Profile().OnLevelStart();
    }
    ASSERT_TRUE(Reaches("LoadingScene"));
    Quit();
    EXPECT_EQ(Analytics().Count("d7_ads_count_5"), 1);
    EXPECT_EQ(Analytics().Count("d7_level_count_5"), 1);
    EXPECT_EQ(Analytics().Count("d7_ads_count_10"), 0);
}

TEST_F(ProfileTest, RevenueReportsTheHighestCheckpointPassedAndOnlyOnItsDays)
{
    const auto earnAt = [this](std::string_view localTime, std::initializer_list<double> amounts) {
        BootAt(localTime);
        Profile().TrackingUserData();
        for (const double amount : amounts)
            Profile().LTVAddRevenue(amount);
        EXPECT_TRUE(Reaches("LoadingScene"));
        Quit();
    };
    // Revenue adds up over launches. Day 0 reaches 0.05, 0.25 and 0.26: the second amount reports
    // 0.20 and the third nothing new. Day 1 brings it to 0.36 without a report, as no checkpoint
    // belongs to that day. Day 3 goes from 0.37 to 0.42 and reports 0.40.
    earnAt("2027-01-05T10:00:00", {0.05, 0.2, 0.01});
    earnAt("2027-01-06T11:00:00", {0.1});
    earnAt("2027-01-08T11:00:00", {0.01, 0.05});

    std::vector<std::string> reported = Analytics().Names();
    // The launches report other events too, so only the revenue checkpoints are kept, in the order
    // in which they were sent.
    std::erase_if(reported, [](const std::string& name) { return !name.starts_with("LTV_"); });
    EXPECT_EQ(reported, (std::vector<std::string>{"LTV_D0_020", "LTV_D3_040"}));
}

TEST_F(ProfileTest, ARatingIsAskedForAfterAGoodResultAndOnceADay)
{
    BootAt("2027-12-31T23:00:00");
    Manager().RemoteConfigData().RateMaxCountShow = 5;
    // Two stars are not a good enough result to ask for a rating; the three-star results below
    // are.
    Profile().SaveSongScore({.ID = 1, .Star = 2});
    EXPECT_FALSE(Profile().CanShowPopupRate());
    Profile().SaveSongScore({.ID = 1, .Star = 3});
    Profile().SaveSongScore({.ID = 2, .Star = 3});
    EXPECT_TRUE(Profile().CanShowPopupRate());
    // Marks today's question as asked, which closes the popup for the rest of the date.
    Profile().UpdateRateUsCheck();
    EXPECT_FALSE(Profile().CanShowPopupRate());

    // Only two hours have passed, but the date is another one, and that is what counts here. The
    // turn of the year also catches a comparison of day or month numbers alone, as both fall back
    // to 1.
    BootAt("2028-01-01T01:00:00");
    // The limit belongs to the remote configuration and not to the profile, so it is set again
    // after the boot.
    Manager().RemoteConfigData().RateMaxCountShow = 5;
    EXPECT_TRUE(Profile().CanShowPopupRate());
}
} // namespace
