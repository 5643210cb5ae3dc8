/*
 * Plays the ad placements through against the local ad network, from the press on a button to the
 * reward, the journal entry and what is left on disk. The fixture adds the steps that the tests
 * share: watching a rewarded ad, leaving the game and coming back, opening the coin pop-up. The
 * last two tests earn something in a process that is then killed, and launch again on its data
 * folder to compare. Settings given as JSON at launch choose the network's outcome and loading
 * time and the remote switches, so the waits in a test are matched to the seconds in its settings.
 */
#include "ads/Core/ZKAdsSettings.h"
#include "engine/Audio/Audio.h"
#include "engine/Net/Http.h"
#include "framework/Ads/AdsManager.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "services/Ads/Local/LocalAdNetwork.h"
#include "tests/Support/KilledProcess.h"
#include "tests/Support/PlayerJourney.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace Zendrik;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace
{
constexpr const char* APP_OPEN_ON = R"({"RemoteConfig": {"AppOpenEnable": "true"}})";
// Serves the case that must end under an app-open ad, where an interstitial would cover the game
// in its place.
constexpr const char* APP_OPEN_WITHOUT_INTERSTITIALS =
    R"({"RemoteConfig": {"AppOpenEnable": "true", "InterstitialFirstTimeShow": "100000"}})";

class AdsJourney : public PlayerJourney
{
protected:
    // A failed assertion leaves this helper and not the test that called it, so the trace names
    // the placement that went wrong. The reward may still be on its way when this returns; callers
    // that compare coins step on first.
    void WatchRewardedAd(std::string_view handler, std::optional<int> song = {})
    {
        SCOPED_TRACE(handler);
        ASSERT_TRUE(Press(handler, song));
        ASSERT_TRUE(WatchAd());
    }

    // The settings name no mediated app-open unit, so the direct network's serves.
    void UseDirectAppOpen()
    {
        // Has to be set ahead of the launch that it is meant for, since it acts before that
        // launch's first frame.
        m_beforeFirstFrame = [] { ZKAdsSettings::Instance()->MAX_AppOpenID.clear(); };
    }

    // The local ad network behaves so from now on.
    static void NetworkTurns(std::string_view outcome) { Use<Services::LocalAdNetwork>().Settings.Outcome = outcome; }

    // The two arguments move different clocks: `away` is time that really passes, while
    // `localClockShift` changes what the local clock says on top of it. Four and a half hours away
    // with a shift of minus one hour look like three and a half to anyone who compares local
    // times.
    void LeaveAndReturn(std::chrono::seconds away = 1s, std::chrono::seconds localClockShift = 0s)
    {
        // A frame with a transfer in flight lasts as long in real time.
        ASSERT_TRUE(RunUntil([] { return !Use<Http>().IsTransferInFlight(); }));
        // The time passes and the clock shifts between the two calls, so the game finds both
        // changes on its return. The short step afterwards lets it act on the return before a test
        // asks which ad is up.
        Game().Background();
        Game().Hitch(static_cast<double>(away.count()));
        Game().ShiftLocalTime(localClockShift);
        Game().Foreground();
        Game().Step(0.1);
    }

    // Leaves the player in the home menu with the coin pop-up open. It can be called again within
    // a test: a later launch may open the daily reward over the menu, which has to be closed
    // before the coin button can be reached.
    void OpenCoinPopUp(const std::string& settings)
    {
        BootPastFirstPick(9, settings);
        ASSERT_TRUE(Reaches("MenuHome", 30));
        Game().Step(1);
        if (IsShown("UI_PopUp_DailyReward")) // on a later launch
        {
            ASSERT_TRUE(Press("OnButtonClosePopUp"));
        }
        ASSERT_TRUE(Press("OnButtonCoin"));
    }

    // Each step in turn, until one fails.
    // On a data folder of its own: `part` in a process that is then killed, and `look` after a launch on what is left,
    // given what `part` returned.
    void KillThenLook(const KilledPart& part, const std::function<void(const std::string&)>& look)
    {
        // The running game quits first, and the folder option is changed before `part` runs, so
        // the killed process and the launch after it share one folder that nothing else has
        // written to. What `look` finds there was therefore put on disk before the kill.
        Quit();
        const TemporaryFolder folder;
        m_options.DataFolder = folder.Path();
        const Result<std::string> killed = RunThenKill(part);
        ASSERT_TRUE(killed) << killed.Error();
        Boot();
        look(*killed);
        Quit(); // before its folder goes
        // Launches after this one go back to the fixture's own folder, as the temporary one is
        // removed when this returns.
        m_options.DataFolder = m_data.Path();
    }

    // In a song's pre-game menu, through the settings.
    testing::AssertionResult TurnOffSoundAndVibration()
    {
        // Taps the second and third switches and leaves the first alone. The count is checked
        // after the taps, so a menu with another number of switches fails with that number instead
        // of passing with the wrong ones changed.
        return InTurn({[&] { return Press("OnButtonSetting"); },
                       [&] {
                           Game().Step(0.5);
                           const std::vector<Vec2> switches = Switches();
                           for (std::size_t below = 1; below < switches.size(); ++below)
                           {
                               Game().Tap(switches[below]);
                               Game().Step(0.3);
                           }
                           return testing::AssertionResult(switches.size() == 3) << switches.size() << " switches";
                       },
                       [&] { return Press("OnButtonClose"); }});
    }

    // Once the coins that an ad gave have been counted in.
    int CoinsAfterAWhile()
    {
        Game().Step(2);
        return Profile().Coin();
    }
};

// Takes the coin, song, life and revive placements in one launch, which is why the journal can be
// checked at the end for all four in the order they were watched.
TEST_F(AdsJourney, RewardedPlacementsPayOutOfTheBox)
{
    BootPastFirstPick(9);
    ASSERT_TRUE(Reaches("MenuHome"));
    const int coins = Profile().Coin();
    ASSERT_TRUE(Press("OnButtonCoin"));
    WatchRewardedAd("OnButtonCoinAds");
    Game().Step(2);
    EXPECT_GT(Profile().Coin(), coins);
    ASSERT_TRUE(Press("OnButtonClose"));

    WatchRewardedAd("OnButtonPlayAds", 4);
    EXPECT_TRUE(Profile().IsOwnSong(*Manager().GetSongData(4)));
    ASSERT_TRUE(Reaches("MainGame"));

    // With no lives to begin with, the ad's gift can be checked as exactly one.
    Profile().SetLifeAmount(0);
    WatchRewardedAd("OnButtonLifeAds");
    EXPECT_EQ(Profile().LifeAmount(), 1);

    // Nobody steers, so the cat soon misses a note.
    Profile().SetLifeAmount(0);
    ASSERT_TRUE(Press("OnButtonStartGame"));
    ASSERT_TRUE(Offers("OnButtonReviveAds", 60));
    WatchRewardedAd("OnButtonReviveAds");
    EXPECT_TRUE(Offers("OnButtonResumeGame"));

    const JournalReader journal = Analytics();
    // The match is on order and number, so a placement reported twice, or closed under another's
    // name, fails here. Banner payments come with time, so for them it is enough that there are
    // some.
    EXPECT_THAT(journal.Params("ads_rewarded_closed"),
                ElementsAre("{placement:'coin_reward_ads'}", "{placement:'unlock_song'}", "{placement:'add_more_life'}",
                            "{placement:'tf_continue'}"));
    EXPECT_EQ(journal.Count("view_ads_to_get_coin_reward_home"), 1);
    EXPECT_EQ(journal.Count("view_ads_to_unlock_song"), 1);
    EXPECT_EQ(journal.Count("view_ads_to_get_more_life"), 1);
    EXPECT_THAT(journal.Params("view_ads_to_continue"), ElementsAre("{song_name:'Twinkle, Twinkle, Little Star'}"));
    EXPECT_GT(journal.Count("ads_banner_paid"), 0);
}

// Shows an app-open ad in the middle of a run and checks that notes, pop-ups and music all hold
// still until it is closed, then go on.
TEST_F(AdsJourney, TheRunAndItsMusicStandStillBehindAnAd)
{
    Launch(APP_OPEN_ON);
    ASSERT_TRUE(Press("OnButtonStartGame"));
    Game().Steer(true);
    ASSERT_TRUE(RunUntil([&] { return !Game().Notes().empty(); }));

    // Set once a sample goes beyond 50 either way, so near silence does not count as music. It
    // stays set until the test clears it.
    bool isHeard = false;
    Use<Audio>().Mixed.Add(Manager(), [&](std::span<const std::int16_t> samples) {
        isHeard |= std::ranges::any_of(samples, [](std::int16_t sample) { return std::abs(sample) > 50; });
    });
    AdsManager::Instance().ShowAppOpenAds();
    Game().Step(0.2);
    // The notes so far are read and dropped, and the flag is cleared, after the 0.2 seconds in
    // which the ad opens. The checks below then speak of the time behind the ad and not of the run
    // before it.
    Game().Notes();
    isHeard = false;

    // A press on Back under the ad must not open a pop-up in the game beneath it.
    Game().Back();
    Game().Step(4);
    EXPECT_EQ(Game().Ad(), "app_open");
    EXPECT_THAT(Game().Notes(), testing::IsEmpty());
    EXPECT_THAT(Game().PopUps(), testing::IsEmpty());
    EXPECT_FALSE(isHeard);

    Game().Steer(false);
    ASSERT_TRUE(Press("CloseAd"));
    Game().Steer(true);
    Game().Step(3);
    EXPECT_EQ(Game().Ad(), "");
    EXPECT_FALSE(Game().Notes().empty());
    // The flag was still false under the ad, so a true value here can come only from music heard
    // since then.
    EXPECT_TRUE(isHeard);
}

// Both launches have the same settings and share a data folder, so what differs is that the second
// finds a player who has been here before.
TEST_F(AdsJourney, AnAppOpenAdGreetsLaterLaunchesOnly)
{
    const std::string settings = R"({"RemoteConfig": {"AppOpenEnable": "true", "AppOpenEnableGameOpen": "true"}})";
    Launch(settings);
    ASSERT_TRUE(Reaches("MainGame"));
    EXPECT_EQ(Analytics().Count("ads_appopen_show"), 0);

    Launch(settings);
    ASSERT_TRUE(ShowsAd("app_open"));
    ASSERT_TRUE(Press("CloseAd"));
    EXPECT_TRUE(Reaches("MainGame"));
}

// A rewarded ad that the player is waiting for goes ahead of the app-open ad that a return would
// otherwise bring up, with either kind of app-open unit.
TEST_F(AdsJourney, AnAdAwaitedBehindTheOverlayOutlastsALeaveAndReturn)
{
    for (const bool isDirect : {false, true})
    {
        SCOPED_TRACE(isDirect);
        if (isDirect)
            UseDirectAppOpen();
        OpenCoinPopUp(R"({"Ads": {"LoadSeconds": 3}, "RemoteConfig": {"AppOpenEnable": "true"}})");
        WatchRewardedAd("OnButtonCoinAds");
        // Loading takes 3 seconds and this spends 2 of them, so the press that follows finds no ad
        // ready and has to wait for one.
        const int coins = CoinsAfterAWhile();

        // The next ad is still loading.
        ASSERT_TRUE(Press("OnButtonCoinAds"));
        LeaveAndReturn();
        EXPECT_NE(Game().Ad(), "app_open");
        ASSERT_TRUE(WatchAd());
        EXPECT_GT(CoinsAfterAWhile(), coins);
        EXPECT_EQ(Analytics().Count("ads_rewarded_show_failed"), 0);
    }
}

// The overlay stays for about 10 seconds. Of the 13 that the next ad needs, 2 go by while the
// coins are counted, so some 11 are left at the first press: the overlay leaves before the ad is
// there, and the second press falls between that and the first one's message.
TEST_F(AdsJourney, APressAsTheOverlayLeavesBeforeItsMessageIsAnsweredToo)
{
    OpenCoinPopUp(R"({"Ads": {"LoadSeconds": 13},
                      "RemoteConfig": {"AppOpenEnable": "true", "RewardedAdsTimeWaitLoad": "20"}})");
    ASSERT_TRUE(RunUntil([] { return AdsManager::Instance().HasVideoRewawrded(); }));
    WatchRewardedAd("OnButtonCoinAds");
    const int coins = CoinsAfterAWhile();

    // The next ad takes longer to load than the overlay stays.
    ASSERT_TRUE(Press("OnButtonCoinAds"));
    ASSERT_TRUE(Press("OnButtonCoinAds"));
    // No message yet shows that the second press came in before the first request was answered.
    // That answer, which follows within a second, must not end the second request: the ad still
    // comes, pays out and leaves no failure in the journal.
    EXPECT_FALSE(IsShown("UI_PopUp_Notification"));
    ASSERT_TRUE(Shows("UI_PopUp_Notification", 1)); // the first request's answer
    LeaveAndReturn();
    EXPECT_NE(Game().Ad(), "app_open");
    ASSERT_TRUE(WatchAd());
    EXPECT_GT(CoinsAfterAWhile(), coins);
    EXPECT_EQ(Analytics().Count("ads_rewarded_show_failed"), 0);
}

// The remote limit of 100000 does not stretch the wait: the message has to come between 9.5 and
// 10.5 seconds after the press.
TEST_F(AdsJourney, AWaitForAnAdThatNeverLoadsEndsWithTheOverlayWhateverTheRemoteLimit)
{
    OpenCoinPopUp(R"({"Ads": {"Outcome": "start_failure"}, "RemoteConfig": {"RewardedAdsTimeWaitLoad": "100000"}})");
    ASSERT_TRUE(Press("OnButtonCoinAds"));
    const double pressedAt = Game().Clock();
    ASSERT_TRUE(Shows("UI_PopUp_Notification", 10.5));
    EXPECT_GT(Game().Clock() - pressedAt, 9.5);
    // Time for a second answer to the same press to turn up, which would make the count below 2.
    Game().Step(5);
    EXPECT_EQ(Analytics().Count("ads_rewarded_show_notready"), 1);
}

// An ad that could not be shown is used up. The next press must wait for another to load instead
// of trying the old one again or giving up.
TEST_F(AdsJourney, AfterAnAdFailsToShowTheNextPressWaitsForAFreshOne)
{
    OpenCoinPopUp(R"({"Ads": {"Outcome": "display_failure", "LoadSeconds": 2}})");
    const int coins = Profile().Coin();
    // Longer than the 2 seconds of loading, so the first press meets a loaded ad and what fails is
    // the showing of it.
    Game().Step(3);
    ASSERT_TRUE(Press("OnButtonCoinAds"));
    Game().Step(0.5);
    EXPECT_EQ(Game().Ad(), "");

    // Half a second has gone since the failure, less than the 2 that a load takes, so this press
    // is made while there is no ad and has to wait for the fresh one.
    NetworkTurns("reward");
    ASSERT_TRUE(Press("OnButtonCoinAds"));
    ASSERT_TRUE(WatchAd());
    EXPECT_GT(CoinsAfterAWhile(), coins);
}

TEST_F(AdsJourney, TheDirectAppOpenUnitFollowsTheLatestRemoteSwitch)
{
    UseDirectAppOpen();
    // The first launch starts with the switch that ships, which is off, and fetches it on; the second starts with
    // the fetched copy and fetches it off.
    for (const bool isOn : {true, false})
    {
        SCOPED_TRACE(isOn);
        // The fetched copy comes before the direct network has started.
        Launch(fmt::format(R"({{"Ads": {{"StartSeconds": 1}}, "RemoteConfig": {{"AppOpenEnable": "{}"}}}})", isOn));
        ASSERT_TRUE(Reaches("MainGame"));
        // Covers the one second that the network takes to start and leaves some for an ad to load,
        // so that no ad on the return means the switch is off and not that it was too early.
        Game().Step(3);
        LeaveAndReturn();
        EXPECT_EQ(Game().Ad(), isOn ? "app_open" : "");
    }
}

// The age of a loaded ad is counted in time that has really passed. With the clock set back an
// hour, 4 h 30 min away look like 3 h 30 min and the ad is still too old; with it set forward, 3 h
// 30 min look like 4 h 30 min and the ad is still good.
TEST_F(AdsJourney, ADirectAppOpenAdKeepsFourHoursOfUtcAndIsThenReplaced)
{
    UseDirectAppOpen();
    const struct
    {
        std::chrono::seconds Away;
        std::chrono::seconds LocalClockShift;
        bool IsShown;
    } cases[] = {
        {3h + 59min, 0h, true},
        {4h + 1min, 0h, false},
        {4h + 30min, -1h, false}, // summer time ends meanwhile
        {3h + 30min, 1h, true},   // summer time begins
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.Away.count() << " s, " << test.LocalClockShift.count() << " s");
        Launch(APP_OPEN_ON);
        ASSERT_TRUE(Reaches("MainGame"));
        Game().Step(1);
        LeaveAndReturn(test.Away, test.LocalClockShift);
        ASSERT_EQ(Game().Ad(), test.IsShown ? "app_open" : "");
        if (test.IsShown)
            continue;

        // The return that found the ad too old shows none and has a new one loaded instead. After
        // a second for that, a short absence is enough to see it.
        Game().Step(1);
        LeaveAndReturn();
        EXPECT_EQ(Game().Ad(), "app_open") << "a fresh ad";
    }
}

// A failed start of the ad network must not hold up the loading scenes or the run: the player gets
// as far as notes to catch.
TEST_F(AdsJourney, TheGameIsPlayableWhenTheSdkFailsToStart)
{
    Launch(R"({"Ads": {"Outcome": "start_failure"}})");
    ASSERT_TRUE(Reaches("MainGame", 30));
    ASSERT_TRUE(Press("OnButtonStartGame"));
    Game().Steer(true);
    EXPECT_TRUE(RunUntil([&] { return !Game().Notes().empty(); }));
}
// A switch or a count that the player sees is on disk half a second after it changes, in the foreground too.
TEST_F(AdsJourney, TheSwitchesAndTheFreeSongsCountOutliveARealKillHalfASecondAfterTheyChange)
{
    const struct
    {
        const char* Name;
        Step Change; // ends in the frame of the change
        std::vector<std::pair<const char*, int>> Stored;
    } rows[] = {
        {"sound and vibration turned off",
         [&] {
             // The second launch starts with the returning player's profile already on disk, as it
             // would for a real one.
             return InTurn({[&] { return LaunchAs(ReturningPlayer()); }, [&] { return Relaunch(); },
                            [&] { return Pick(1); }, [&] { return Press("OnButtonSetting"); },
                            [&] {
                                Game().Step(0.5);
                                const std::vector<Vec2> switches = Switches();
                                if (switches.size() != 3)
                                    return testing::AssertionFailure() << switches.size() << " switches";
                                // Both taps are made without a step after them, so the half second
                                // allowed for saving starts with the change.
                                // `TurnOffSoundAndVibration` steps after each tap and would give
                                // the game extra time.
                                Game().Tap(switches[1]);
                                Game().Tap(switches[2]);
                                return testing::AssertionSuccess();
                            }});
         },
         {{ZKPlayerPrefsDefine::SOUND_STATUS, 0}, {ZKPlayerPrefsDefine::VIBRATION_STATUS, 0}}},
        {"a result's interstitial closed, which counts towards a free song",
         [&] {
             return InTurn({[&] { return LaunchAs(ReturningPlayer(), EAGER_INTERSTITIALS); },
                            [&] { return Relaunch(EAGER_INTERSTITIALS); },
                            [&] { return EndRun(1), WatchAd("interstitial"); },
                            [&] { return Shows("UI_PopUp_FreeSong"); }});
         },
         {{ZKPlayerPrefsDefine::COUNT_VIEW_INTERSTITIAL, 1}}},
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.Name);
        KillThenLook(
            [&] {
                // Makes sure that the change has been taken up in the running game before the wait
                // for the disk begins. The default of -1 tells a key that is missing from a switch
                // stored as 0.
                const auto isStoredInTheGame = [&]() -> testing::AssertionResult {
                    for (const auto& [key, value] : row.Stored)
                        if (Stored().GetInt(key, -1) != value)
                            return testing::AssertionFailure() << key << " is " << Stored().GetInt(key, -1);
                    return testing::AssertionSuccess();
                };
                // The half second passes as the report is made, the last thing that happens before
                // the kill.
                return Reported(InTurn({row.Change, isStoredInTheGame}), [&] { return Game().Step(0.5), ""; });
            },
            [&](const std::string&) {
                // By now the game has been launched anew, so these values come from the disk and
                // not from the memory of the killed process.
                for (const auto& [key, value] : row.Stored)
                    EXPECT_EQ(Stored().GetInt(key, -1), value) << key;
            });
    }
}

// What the game has shown as the player's is on disk within half a second, though a full-screen ad holds the game's
// time: a player may close the game from under the ad.
TEST_F(AdsJourney, WhatWasCreditedBeforeAFullScreenAdOutlivesAKillUnderIt)
{
    // A save that waits on the game's own time would miss this limit, since that time stands still
    // under the ad.
    static constexpr double SAVED_WITHIN = 0.5; // seconds after the credit
    static constexpr int ODE_TO_JOY = 1;
    static constexpr int LOCKED_SONG = 4;
    static constexpr auto BACK_TO_BACK_INTERSTITIALS = R"({"RemoteConfig": {"InterstitialFirstTimeShow": "0",
        "InterstitialMaxTimePlay": "1", "InterstitialTimeShow": "0"}})";

    // Past the first week, in which each ad shown would write the profile of itself.
    UserDataModel veteran = ReturningPlayer();
    veteran.FirstTimePlayGame = veteran.LastTimePlay = "2026-12-01T10:00:00";
    // Without lives, the game has an ad for a life to offer before a run.
    veteran.LifeAmount = 0;

    // But for the tutorial, which has no settings, each turns sound and vibration off first: they are kept in the
    // preferences, as is the count of ad breaks towards a free song.
    const struct
    {
        const char* Name;
        const char* Ad; // that covers the game when it is killed
        int FreeSongCount;
        std::function<testing::AssertionResult()> Earn;
        std::function<bool(const UserDataModel&)> IsCredited;
    } rows[] = {
        {"the first result, under the interstitial that the shipped settings open over it", "interstitial", 0,
         [&] {
             Launch();
             const testing::AssertionResult pressed = Press("OnButtonStartGame");
             Game().Steer(true);
             return pressed;
         },
         [](const UserDataModel& profile) {
             // Flag, coins and stars are asked for together, so a result that has been credited in
             // part does not count yet.
             return profile.IsTutorialSongCompleted && profile.Coin > 0 && profile.StarCollected > 0;
         }},
        {"the next result, under its interstitial, once the one before has been closed and counted towards a free song",
         "interstitial", 1,
         [&] {
             // The two runs end with different scores, 90 and 95, so finding 95 in the profile
             // proves that the second result is in and not just the first. The free song count
             // stays at 1, because the second interstitial is still open when the game is killed.
             return InTurn({[&] { return LaunchAs(veteran, BACK_TO_BACK_INTERSTITIALS); },
                            [&] { return Relaunch(BACK_TO_BACK_INTERSTITIALS); }, [&] { return Pick(ODE_TO_JOY); },
                            [&] { return TurnOffSoundAndVibration(); },
                            [&] { return EndRun(1, 90), WatchAd("interstitial"); },
                            [&] { return Shows("UI_PopUp_FreeSong"); }, [&] { return Press("OnButtonClosePopUp"); },
                            [&] {
                                return Game().Step(1), EndRun(1, 95), testing::AssertionSuccess();
                            }}); // once the next ad has loaded
         },
         [](const UserDataModel& profile) {
             return std::ranges::count(profile.ListMusicData, 95, &MuiscSongDataModel::HighScore) > 0;
         }},
        {"a song unlocked by an ad in the list over a run, under the ad for a life", "rewarded", 0,
         [&] {
             // Two rewarded ads follow each other: the first unlocks the song, and the second, for
             // a life, is the one that covers the game at the kill.
             return InTurn({[&] { return LaunchAs(veteran); },
                            [&] { return Relaunch(); }, // with the profile on disk from the start
                            [&] { return Pick(ODE_TO_JOY); }, [&] { return TurnOffSoundAndVibration(); },
                            [&] { return Press("OnButtonListSong"); },
                            [&] { return Press("OnButtonPlayAds", LOCKED_SONG); }, [&] { return WatchAd(); },
                            [&] { return IsAboutToPlay(LOCKED_SONG); }, [&] { return Press("OnButtonLifeAds"); }});
         },
         [](const UserDataModel& profile) { return std::ranges::count(profile.ListSongOwned, LOCKED_SONG) > 0; }},
        {"coins for an ad, when the player leaves as soon as the ad has gone and comes back to the app-open ad",
         "app_open", 0,
         [&] {
             // The outcome is kept until the end because leaving and coming back report nothing
             // themselves.
             const testing::AssertionResult done =
                 InTurn({[&] { return LaunchAs(veteran, APP_OPEN_WITHOUT_INTERSTITIALS); },
                         [&] { return Relaunch(APP_OPEN_WITHOUT_INTERSTITIALS); }, [&] { return Pick(ODE_TO_JOY); },
                         [&] { return TurnOffSoundAndVibration(); }, [&] { return Game().Back(), Reaches("MenuHome"); },
                         [&] { return Press("OnButtonCoin"); }, [&] { return Press("OnButtonCoinAds"); },
                         [&] { return ShowsAd("rewarded"); }, [&] { return Game().Step(3.1), Press("CloseAd"); },
                         [&] { return RunUntil([] { return Profile().Coin() > 0; }); }});
             Game().Step(0.1); // until an app-open ad may follow the one that has closed
             Game().Background();
             Game().Hitch(1);
             Game().Foreground();
             return done;
         },
         [](const UserDataModel& profile) { return profile.Coin > 0; }},
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.Name);
        KillThenLook(
            [&] {
                // The order matters: the credit is awaited first, then the ad that covers it, and
                // the limit runs with that ad up. The profile is reported at the very end, so it
                // is what the game held just before it was killed.
                return Reported(
                    InTurn({row.Earn, [&] { return RunUntil([&] { return row.IsCredited(UserData()); }, 150); },
                            [&] { return Game().Steer(false), ShowsAd(row.Ad); },
                            [&] {
                                Game().Step(SAVED_WITHIN);
                                // Had the ad closed meanwhile, the save could have been made after
                                // it, and the row would prove nothing about the time under it.
                                return testing::AssertionResult(Game().Ad() == row.Ad) << "the ad has gone";
                            }}),
                    [&] { return ToJson(UserData()); });
            },
            [&](const std::string& killed) {
                // Read from the store and not from the running game, whose profile may have moved
                // on since the launch. The whole record is then compared with the reported one, so
                // nothing beside the credited part may be lost either.
                const Result<UserDataModel> saved = ZKGameConfig::SaveSetting().LoadRecord<UserDataModel>("user_data");
                ASSERT_TRUE(saved) << saved.Error();
                EXPECT_TRUE(row.IsCredited(*saved));
                EXPECT_EQ(ToJson(*saved), killed);
                // The first row does not touch the switches, so both read as on, 1, which is also
                // the default when nothing is stored. In the other rows they were turned off and
                // must have been saved as 0.
                const int switches = row.Name == rows[0].Name ? 1 : 0;
                EXPECT_EQ(Stored().GetInt(ZKPlayerPrefsDefine::SOUND_STATUS, 1), switches);
                EXPECT_EQ(Stored().GetInt(ZKPlayerPrefsDefine::VIBRATION_STATUS, 1), switches);
                EXPECT_EQ(Stored().GetInt(ZKPlayerPrefsDefine::COUNT_VIEW_INTERSTITIAL), row.FreeSongCount);
            });
    }
}
} // namespace
