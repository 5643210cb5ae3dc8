// Whole songs, played from the start button to the result.
#include "game/MainGame/Run/TF_GamePlay.h"
#include "tests/Support/PlayerJourney.h"

using Zendrik::Tunefurs::TF_GamePlay;

namespace
{
using FirstLaunch = PlayerJourney;
using PreGameMenu = PlayerJourney;

TEST_F(FirstLaunch, LeadsThroughTheTutorialToASecondSongThatIsAGift)
{
    constexpr int LOCKED_SONG = 4;
    Launch();
    ASSERT_TRUE(PlayThrough());
    // Read before the ad, so the later check that the profile holds this very number also shows
    // that neither the ad nor the gift added or took coins.
    const int coins = TF_GamePlay::Coin;
    ASSERT_TRUE(WatchAd("interstitial"));

    EXPECT_TRUE(Game().PopUps().empty());
    EXPECT_TRUE(UserData().ListSongOwned.empty()) << "the tutorial's three stars unlock nothing";
    EXPECT_TRUE(FindButton("OnButtonNextSong"));
    EXPECT_FALSE(FindButton("OnButtonHome") || FindButton("OnButtonReplay"));
    EXPECT_EQ(Analytics().Count("first_game_result"), 1);

    ASSERT_TRUE(ScrollTo("OnButtonPlay", LOCKED_SONG));
    ASSERT_TRUE(Pick(LOCKED_SONG));

    // The checks below read a fresh launch, so they cover what was kept and not just what the last
    // session held in memory.
    ASSERT_TRUE(Relaunch());
    EXPECT_TRUE(Owns(LOCKED_SONG));
    EXPECT_GT(coins, 0);
    EXPECT_EQ(UserData().Coin, coins);
    EXPECT_EQ(UserData().StarCollected, 3);
    EXPECT_TRUE(ScrollTo("OnButtonPlayAds")) << "only the first pick is free";
}

TEST_F(PreGameMenu, OffersEndlessModeOnceTheSongHasThreeStars)
{
    ASSERT_TRUE(LaunchAs(ReturningPlayer()));
    ASSERT_TRUE(Pick(1));
    // Gives the menu a second to appear, or the missing button would prove nothing.
    Game().Step(1);
    EXPECT_FALSE(FindButton("OnButtonEndlessMode"));
    ASSERT_TRUE(PlayThrough());

    ASSERT_TRUE(Press("OnButtonReplay"));
    ASSERT_TRUE(IsAboutToPlay(1));
    EXPECT_TRUE(TF_GamePlay::IsEndLessMode);
    ASSERT_TRUE(Press("OnButtonEndlessMode"));
    EXPECT_FALSE(TF_GamePlay::IsEndLessMode);

    ASSERT_TRUE(Relaunch());
    ASSERT_TRUE(Pick(1));
    // The mode was switched off before the relaunch and is on again: the pick sets it anew for a
    // song with three stars.
    EXPECT_TRUE(TF_GamePlay::IsEndLessMode);
}

TEST_F(PreGameMenu, GivesALifeForAnAd)
{
    ASSERT_TRUE(LaunchAs(ReturningPlayer()));
    ASSERT_TRUE(Pick(1));
    ASSERT_TRUE(Press("OnButtonLifeAds"));
    // The press alone grants nothing. The fourth life comes with the ad, and has to outlive the
    // relaunch.
    EXPECT_EQ(UserData().LifeAmount, 3);
    ASSERT_TRUE(WatchAd());

    ASSERT_TRUE(Relaunch());
    EXPECT_EQ(UserData().LifeAmount, 4);
}
} // namespace
