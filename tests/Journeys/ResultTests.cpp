// The result screen, opened on a run's record so that no song has to be played for it (EndRun).
#include "engine/Storage/Preferences.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/SceneID.h"
#include "framework/Sound/SoundManager.h"
#include "game/Data/CatShopDatabase.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "game/Screens/Result/QP_ResultController.h"
#include "game/Screens/Result/UIPopUpFreeSong.h"
#include "game/Screens/Shop/UIPopUpNewCharacter.h"
#include "services/Ads/Local/LocalAdNetwork.h"
#include "tests/Support/PlayerJourney.h"

#include <gmock/gmock.h>

using namespace Zendrik;
using Tunefurs::TF_GamePlay;
using Tunefurs::UI::QP_ResultController;

namespace
{
// Holds the profile that the tests start from and finds songs relative to the daily one, which is
// drawn at random, so that no test depends on which song was drawn.
class ResultScreen : public PlayerJourney
{
protected:
    // The free songs have been played, so a locked one is next.
    static UserDataModel Veteran()
    {
        UserDataModel profile = ReturningPlayer();
        // The score of 100 and the 5 perfect notes are the bests that a later run has to beat.
        for (const int song : {1, 2, 3})
            profile.ListMusicData.push_back({.SongID = song, .HighScore = 100, .HighestPerfectQuantity = 5});
        return profile;
    }

    static int DailySong() { return GameManager::Instance().Music_GetRandomDailySong(); }
    // Song 4 is the first locked one, unless it is the daily song, when 5 takes its place. This
    // goes by the daily song alone and not by what is owned, so a test that needs the id of a
    // prize can read it before the unlock and compare it afterwards.
    static int FirstLockedSong() { return DailySong() == 4 ? 5 : 4; }
    // The result is dereferenced unchecked, so the result screen must be open when this is called.
    static QP_ResultController& Controller() { return *Use<Scenes>().Find<QP_ResultController>(); }
};

TEST_F(ResultScreen, BanksTheRunAndMarksOnlyARealRecord)
{
    ASSERT_TRUE(LaunchAs(Veteran()));
    struct Run
    {
        int Stars, Score, Perfect;
        bool IsRecord;
    };
    // The profile starts from 100 points and 5 perfect notes. Equalling both is no record; 101
    // points beat the score; 6 perfect notes are a record even with 50 points; the last run equals
    // the new bests of 101 and 6, so it is none.
    for (const Run run : {Run{0, 100, 5, false}, Run{2, 101, 5, true}, Run{1, 50, 6, true}, Run{1, 101, 6, false}})
    {
        EndRun(run.Stars, run.Score, run.Perfect, 7);
        Game().Step(2);
        EXPECT_EQ(Controller().m_tagNewRecord->IsActive(), run.IsRecord) << run.Score << " " << run.Perfect;
        EXPECT_EQ(std::ranges::count_if(Controller().m_vfxStar, [](auto star) { return star->IsActive(); }), run.Stars);
    }
    // The text named for coins shows the score here, 101, and not the coins of the run.
    EXPECT_EQ(Controller().m_txtCoin->Value, "101");
    EXPECT_EQ(Controller().m_txtPerfectCount->Value, "Perfect: 6 / 50");
    ASSERT_TRUE(Press("OnButtonHome"));
    ASSERT_TRUE(Reaches("MenuHome"));

    ASSERT_TRUE(Relaunch());
    // Four runs of 7 coins make 28. The stars are the best of the runs, 2, and not their sum, 4.
    EXPECT_EQ(UserData().Coin, 28);
    EXPECT_EQ(UserData().StarCollected, 2);
    // None of the runs had the three stars that unlock a song.
    EXPECT_TRUE(UserData().ListSongOwned.empty());
}

TEST_F(ResultScreen, ThreeStarsUnlockTheFirstLockedSongThatIsNotTheDailyOne)
{
    ASSERT_TRUE(LaunchAs(Veteran()));
    const int prize = FirstLockedSong();
    EndRun(3);
    ASSERT_TRUE(Shows("UI_PopUp_NewSong"));
    ASSERT_TRUE(Press("OnButtonPlay"));
    ASSERT_TRUE(IsAboutToPlay(prize));

    ASSERT_TRUE(Relaunch());
    EXPECT_EQ(UserData().ListSongOwned, std::vector{prize});
}

// The daily song is first of the next songs. When it gives way, Next and the first row offer the new one, free.
TEST_F(ResultScreen, WhenTheDailySongChangesOnTheScreenNextTakesTheNewOne)
{
    m_options.Seed = 7; // whose next draw is another song
    ASSERT_TRUE(LaunchAs(Veteran()));
    // The stored date is 5 s short of a day old, so the daily song runs out during the 10 s that
    // are stepped below, with the result screen already open.
    Stored().SetString("daily_song_date_check",
                       ToIso8601(Use<WallClock>().Now() - std::chrono::hours(24) + std::chrono::seconds(5)));
    const int formerDaily = DailySong();
    EndRun(2);
    EXPECT_FALSE(Controller().m_iconAds[1]->IsActive());

    Game().Step(10);
    const int daily = DailySong();
    // If the same song were drawn again, the checks below would prove nothing.
    ASSERT_NE(daily, formerDaily);
    EXPECT_FALSE(Controller().m_iconAds[1]->IsActive());
    ASSERT_TRUE(Press("OnButtonNextSong"));
    ASSERT_TRUE(IsAboutToPlay(daily));
    // The daily song is lent for the run and does not become the player's.
    EXPECT_FALSE(Owns(daily));
}

TEST_F(ResultScreen, NextPlaysTheDailySongFreeAndAsksAnAdForALockedOne)
{
    ASSERT_TRUE(LaunchAs(Veteran()));
    EndRun(2);
    EXPECT_FALSE(Controller().m_iconAds[1]->IsActive());
    ASSERT_TRUE(Press("OnButtonNextSong"));
    ASSERT_TRUE(IsAboutToPlay(DailySong()));

    // The daily song has now been played, so the next one in line is locked and carries the ad
    // icon.
    const int next = FirstLockedSong();
    EndRun(2);
    EXPECT_TRUE(Controller().m_iconAds[1]->IsActive());
    ASSERT_TRUE(Press("OnButtonNextSong"));
    EXPECT_FALSE(Owns(next));
    ASSERT_TRUE(WatchAd());
    ASSERT_TRUE(IsAboutToPlay(next));
    EXPECT_EQ(Analytics().Count("view_ads_to_unlock_next_song"), 1);

    ASSERT_TRUE(Relaunch());
    // The list holds the song paid for with an ad, and not the daily one that was played before
    // it.
    EXPECT_EQ(UserData().ListSongOwned, std::vector{next});
}

TEST_F(ResultScreen, EveryThirdInterstitialUnlocksASongEvenAcrossLaunches)
{
    ASSERT_TRUE(LaunchAs(Veteran(), EAGER_INTERSTITIALS));
    const int prize = FirstLockedSong();
    Stored().SetInt(ZKPlayerPrefsDefine::COUNT_VIEW_INTERSTITIAL, -5); // a damaged count starts from none
    // Every round ends in a relaunch, so both the count and the prize have to come back from
    // storage. The damaged count is taken as 0, so the rounds bring it to 1, 2 and then 3, where
    // the song is given.
    for (int closed = 1; closed <= 3; ++closed)
    {
        EndRun(1);
        ASSERT_TRUE(WatchAd("interstitial"));
        ASSERT_TRUE(Shows("UI_PopUp_FreeSong"));
        ASSERT_TRUE(Press("OnButtonClosePopUp"));
        EXPECT_TRUE(Game().PopUps().empty());
        ASSERT_TRUE(Relaunch(EAGER_INTERSTITIALS));
        EXPECT_EQ(Owns(prize), closed == 3) << closed;
    }
    // The default of -1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(Use<Preferences>().GetInt(ZKPlayerPrefsDefine::COUNT_VIEW_INTERSTITIAL, -1), 0);
}

// The song that every third ad break gives is the player's on disk before the count of ad breaks starts again, and the
// song that three stars give is written with the result: a game closed at any moment keeps the song or offers it again.
TEST_F(ResultScreen, ASongEarnedByAnAdBreakAsTheGameIsKilledIsKeptOrOfferedAgain)
{
    // One short of the count that earns a song, so a single ad break in the flow below is enough.
    constexpr int BEFORE_THE_LAST = Tunefurs::UI::UIPopUpFreeSong::ADS_PER_SONG - 1;
    ASSERT_TRUE(LaunchAs(Veteran(), EAGER_INTERSTITIALS));
    Stored().SetInt(ZKPlayerPrefsDefine::COUNT_VIEW_INTERSTITIAL, BEFORE_THE_LAST);
    KillAfterEachWrite(
        [&] {
            return InTurn({[&] { return Relaunch(EAGER_INTERSTITIALS); },
                           [&] { return EndRun(1), WatchAd("interstitial"); },
                           [&] { return Shows("UI_PopUp_FreeSong"); },
                           [&] { return Game().Step(1), testing::AssertionSuccess(); }});
        },
        [&] {
            ASSERT_TRUE(Relaunch(EAGER_INTERSTITIALS));
            const int count = Stored().GetInt(ZKPlayerPrefsDefine::COUNT_VIEW_INTERSTITIAL);
            // A count of 0 is acceptable only with the song already owned. With the old count
            // still stored, the next ad break offers the song again.
            EXPECT_THAT(count, testing::AnyOf(0, BEFORE_THE_LAST));
            EXPECT_TRUE(count > 0 || !UserData().ListSongOwned.empty())
                << "the count began again, and the song was lost";
        });
    ASSERT_TRUE(Relaunch(EAGER_INTERSTITIALS));
    // Exactly one: going through the flow again after each kill must not hand out a second song.
    EXPECT_EQ(UserData().ListSongOwned.size(), 1u) << "after the whole flow";
}

TEST_F(ResultScreen, AThreeStarResultAsTheGameIsKilledIsKeptWithItsSongOrNotAtAll)
{
    ASSERT_TRUE(LaunchAs(Veteran()));
    const int coins = UserData().Coin;
    KillAfterEachWrite(
        [&] {
            return InTurn({[&] { return Relaunch(); },
                           [&] {
                               // The run is credited to song 1, whose stars the check below reads
                               // to learn whether the result was written.
                               Manager().CurrentSong = Manager().GetSongData(1);
                               return EndRun(3, 90, 4, 7), Shows("UI_PopUp_NewSong");
                           },
                           [&] { return Game().Step(1), testing::AssertionSuccess(); }});
        },
        [&] {
            ASSERT_TRUE(Relaunch());
            // The stars serve as the witness: if they are stored, the 7 coins and the song must be
            // too, and if they are not, neither may be. A result written in parts would fail here.
            const bool isBanked = Profile().Music_GetStarTaked(1) == QP_ResultController::FULL_STARS;
            EXPECT_EQ(UserData().Coin, isBanked ? coins + 7 : coins);
            EXPECT_EQ(UserData().ListSongOwned.size(), isBanked ? 1u : 0u);
        });
    ASSERT_TRUE(Relaunch());
    EXPECT_EQ(UserData().ListSongOwned.size(), 1u) << "after the whole flow";
}

TEST_F(ResultScreen, ButtonsWaitForAnInterstitialButNotForOneThatFails)
{
    ASSERT_TRUE(LaunchAs(Veteran(), R"({"RemoteConfig": {"InterstitialFirstTimeShow": "0"},
        "Ads": {"Outcome": "display_failure"}})"));
    EndRun(1);
    // Calls the handler directly as soon as the result opens. The scene must still be the result a
    // second later, because the ad break is not over yet.
    Controller().OnButtonHome();
    Game().Step(1);
    ASSERT_EQ(Game().Scene(), "GameResult");

    // The ad could not be shown, and the break went straight on to the popup of the free song.
    // Once that is closed, the home button works.
    ASSERT_TRUE(Press("OnButtonClosePopUp"));
    ASSERT_TRUE(Press("OnButtonHome"));
    EXPECT_TRUE(Reaches("MenuHome"));
}

// Each ad break counts towards the free song, though only an ad that was seen holds the next one back.
TEST_F(ResultScreen, AnInterstitialThatFailsToShowGoesOnAsAClosedOneWithoutCountingAsSeen)
{
    ASSERT_TRUE(LaunchAs(Veteran(), R"({"RemoteConfig": {"InterstitialFirstTimeShow": "0"}})"));
    const int prize = FirstLockedSong();
    // Two breaks whose ad fails and one whose ad is seen make the three that earn the song, while
    // the closed event is sent once.
    for (const char* outcome : {"display_failure", "display_failure", "reward"})
    {
        SCOPED_TRACE(outcome);
        Use<Services::LocalAdNetwork>().Settings.Outcome = outcome;
        EndRun(1);
        // Compares as a string_view because two plain char pointers would be compared by address
        // and not by text.
        if (outcome == std::string_view("reward"))
        {
            ASSERT_TRUE(WatchAd("interstitial"));
        }
        ASSERT_TRUE(Shows("UI_PopUp_FreeSong"));
        ASSERT_TRUE(Press("OnButtonClosePopUp"));
        Game().Step(1); // the next ad loads
    }
    EXPECT_TRUE(Owns(prize));
    EXPECT_EQ(Analytics().Count("ads_interstitial_show_failed"), 2);
    EXPECT_EQ(Analytics().Count("ads_interstitial_closed"), 1);
}

TEST_F(ResultScreen, TheRemoteSwitchUnlocksASongOnlyForASongsFirstThreeStars)
{
    // The high InterstitialFirstTimeShow holds the ad breaks back, so that a song can come from
    // the stars alone.
    ASSERT_TRUE(LaunchAs(ReturningPlayer(), R"({"RemoteConfig": {"InterstitialFirstTimeShow": "100000",
        "Result_UnlockSongIfCompleted": "true"}})"));
    const int prize = FirstLockedSong();
    EndRun(3);
    EXPECT_TRUE(Owns(prize));
    Game().Step(1);
    // The rows must follow the unlock: one that still asks for an ad must not belong to a song
    // that is now owned.
    for (const ReachableButton& row : Game().Buttons())
        EXPECT_FALSE(row.Name == "OnButtonPlayAds" && Owns(*row.ItemId)) << "an ad for song " << *row.ItemId;
    const std::size_t owned = UserData().ListSongOwned.size();
    // Three stars again on the same song add nothing.
    EndRun(3);
    EXPECT_EQ(UserData().ListSongOwned.size(), owned);
}

TEST_F(ResultScreen, APreviewThatIsStillLoadingDoesNotFollowThePlayerOut)
{
    ASSERT_TRUE(LaunchAs(Veteran()));
    EndRun(1);
    Game().Step(1);
    auto& sound = SoundManager::Instance();
    // The preview is still loading when the player leaves. The wait ends at the first moment that
    // a song plays outside the result screen, and by then the home screen must be up: a late
    // preview would be heard earlier, in the scene between.
    sound.LoadSongListeningQuenpaw(GameManager::Instance().GetSongData(2), {}, false);
    Controller().OnButtonHome();
    ASSERT_TRUE(RunUntil([&] { return sound.IsSongPlaying() && Game().Scene() != "GameResult"; }));
    EXPECT_EQ(Game().Scene(), "MenuHome");
}

TEST_F(ResultScreen, WithNothingToPlayNextThereIsNoNextButton)
{
    ASSERT_TRUE(LaunchAs(ReturningPlayer()));
    auto& game = GameManager::Instance();
    // The current song is looked up first, because the list that it is found in is emptied on the
    // next line.
    game.CurrentSong = game.GetSongData(1);
    game.ListSong.ListSong.clear();
    EndRun(3);
    Game().Step(1);
    EXPECT_FALSE(FindButton("OnButtonNextSong"));
    EXPECT_TRUE(FindButton("OnButtonReplay"));
}

TEST_F(ResultScreen, ANewCatFillsStepByStepAndIsThenUnlockedByAnAd)
{
    ASSERT_TRUE(LaunchAs(Veteran()));
    EndRun(1);
    // Progress holds the cat in x and the percentage in y. The first call picks a cat at 20, and
    // the calls in the loop add 20 at a time; the last of them leaves the popup open one step past
    // 60, from where an ad fills the rest.
    Controller().CheckShowNewCharacter();
    const int cat = UserData().NewCharacterProgress.x;
    EXPECT_EQ(Tunefurs::CatShopDatabase::Instance().GetCat(cat)->Price.Type, Tunefurs::PriceType::Ads);
    for (const int percent : {20, 40, 60})
    {
        EXPECT_EQ(UserData().NewCharacterProgress, (IntPair{cat, percent}));
        ASSERT_TRUE(Press("OnButtonClose"));
        Controller().CheckShowNewCharacter();
    }

    Game().Step(1);
    ASSERT_TRUE(Press("OnButtonProgressAds"));
    ASSERT_TRUE(WatchAd());
    ASSERT_TRUE(Offers("OnButtonUnlock"));
    // At first the full cat can only be unlocked.
    EXPECT_FALSE(FindButton("OnButtonClose")) << "No thanks comes later";
    ASSERT_TRUE(Press("OnButtonUnlock"));
    ASSERT_TRUE(WatchAd());

    EXPECT_TRUE(Game().PopUps().empty());
    EXPECT_EQ(UserData().CurrentCatID, cat);
    EXPECT_TRUE(Controller().iconNewCharacterUnlocked->IsActiveAndEnabled());
    Game().Step(5);
    EXPECT_FALSE(Controller().iconNewCharacterUnlocked->IsActiveAndEnabled());
}

TEST_F(ResultScreen, AFullCatThatWasTurnedDownGivesWayToAnother)
{
    ASSERT_TRUE(LaunchAs(Veteran()));
    EndRun(1);
    Controller().CheckShowNewCharacter();
    for (int round = 0; round < 8; ++round)
    {
        const int refused = UserData().NewCharacterProgress.x;
        // Stands for a cat that was filled and not unlocked. The next call must change x to
        // another cat and start it at 20, not at 0, since that call is itself the first step.
        UserData().NewCharacterProgress.y = 100;
        Controller().CheckShowNewCharacter();
        EXPECT_NE(UserData().NewCharacterProgress.x, refused);
        EXPECT_EQ(UserData().NewCharacterProgress.y, 20);
    }
}
} // namespace
