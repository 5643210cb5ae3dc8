/*
 * Launches the game under different settings and stored states, and checks which scene comes next,
 * with which song and after how long. The tests launch several times in a row, because much of
 * what they check is carried from one launch to the next: the finished tutorial, the last song and
 * the remote values. Times are taken on the game's own clock.
 */
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/Manager/ZKSceneManager.h"
#include "framework/Sound/SoundManager.h"
#include "tests/Support/ManagersJourney.h"

using namespace Zendrik;

namespace
{
class StartupJourney : public ManagersJourney
{
protected:
    // Counts from the call, so the caller has to be in the scene before. It uses EXPECT because
    // ASSERT cannot be used in a function that returns a value; on a failure the result is just
    // the time waited.
    double SecondsUntil(std::string_view scene)
    {
        const double start = Game().Clock();
        EXPECT_TRUE(Reaches(scene));
        return Game().Clock() - start;
    }
};

TEST_F(StartupJourney, TheTutorialComesFirstAndHomeOnceItIsDone)
{
    Launch();
    EXPECT_EQ(Game().Scene(), "SplashScreen");
    ASSERT_TRUE(Reaches("LoadingScene"));
    ASSERT_TRUE(Reaches("MainGame"));
    EXPECT_EQ(Manager().CurrentSong->SongNameDownload, "Tutorial");
    Profile().SetIsTutorialSongCompleted(true);

    // The tutorial was the last song, and is not in the catalogue.
    Launch();
    ASSERT_TRUE(Reaches("MenuHome"));
    // With no last song to be found in the catalogue, the first one is taken.
    EXPECT_EQ(Manager().CurrentSong->ID, 1);
    EXPECT_TRUE(RunUntil([] { return SoundManager::Instance().IsSongPlaying(); }, 1));
    ASSERT_TRUE(Game().Play(3));

    Launch();
    ASSERT_TRUE(Reaches("MenuHome"));
    EXPECT_EQ(Manager().CurrentSong->ID, 3);
    Quit();
    // Counted over the three launches: the first opening is reported once, the ordinary one each
    // time.
    EXPECT_EQ(Analytics().Count("first_game_open"), 1);
    EXPECT_EQ(Analytics().Count("game_open"), 3);
}

TEST_F(StartupJourney, RemoteValuesPickTheTutorialAndItsCat)
{
    const struct
    {
        const char* Settings;
        int Song, Cat;
    } cases[] = {{R"({"RemoteConfig": {"VersionTutorial": "1"}})", 102, 0},
                 {R"({"RemoteConfig": {"VersionTutorial": "2"}})", 103, 0},
                 {R"({"RemoteConfig": {"VersionTutorial": "4"}})", 101, 0},
                 {R"({"RemoteConfig": {"VersionTutorial": "3", "UseNewAnimPlayer": "true"}})", 104, 17}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Settings);
        Launch(test.Settings);
        ASSERT_TRUE(Reaches("LoadingScene"));
        EXPECT_EQ(Manager().CurrentSong->ID, test.Song);
        // Just the last case, which also turns on the new animation, brings a cat of its own.
        EXPECT_EQ(Profile().CurrentCatID(), test.Cat);
    }

    // The values that were fetched last hold when none can be.
    m_options.IsOffline = true;
    Launch();
    ASSERT_TRUE(Reaches("LoadingScene"));
    // Song 104 comes from the last case above, so the order of the cases matters here.
    EXPECT_EQ(Manager().CurrentSong->ID, 104);
}

TEST_F(StartupJourney, TheOtherCatalogueIsUsedFromTheLaunchAfterItWasAskedFor)
{
    const std::string settings = R"({"RemoteConfig": {"VersionListSongSlowed": "1"}})";
    Launch(settings);
    ASSERT_TRUE(Reaches("LoadingScene"));
    // The launch that fetches the setting still has the usual catalogue, known by its rising IDs.
    // The value takes effect on the next boot.
    const Ids usual = IdsOf(Manager().Music_GetListSong());
    EXPECT_TRUE(std::ranges::is_sorted(usual));
    Boot(settings);
    EXPECT_NE(IdsOf(Manager().Music_GetListSong()), usual);
}

TEST_F(StartupJourney, AnAdsSdkThatNeverStartsDelaysTheGameByFiveSeconds)
{
    Launch(R"({"Ads": {"Outcome": "start_failure"}})");
    // About 5.5 seconds in all, of which 5 are spent waiting for the SDK.
    EXPECT_NEAR(SecondsUntil("LoadingScene"), 0.3 + 5 + 0.2, 0.2);
}

TEST_F(StartupJourney, AnAppOpenAdThatNeverLoadsIsGivenUp)
{
    const std::string settings = R"({"Ads": {"Outcome": "no_fill"},
                                     "RemoteConfig": {"AppOpenEnable": "true", "AppOpenEnableGameOpen": "true"}})";
    Launch(settings);
    // The first launch does not wait for the ad. Its time is the baseline, so that subtracting it
    // below leaves the wait alone.
    const double withoutTheWait = SecondsUntil("LoadingScene");
    EXPECT_LT(withoutTheWait, 1.5);

    // Of its 35 polls, one has gone to the remote configuration.
    Launch(settings);
    // 34 polls of 0.2 s make 6.8 s.
    EXPECT_NEAR(SecondsUntil("LoadingScene") - withoutTheWait, 34 * 0.2, 0.3);
}

TEST_F(StartupJourney, OnlyTheFirstLoadingSceneLingers)
{
    Boot(R"({"ZKGameConfig": {"IsDebugMode": true, "DebugConfig": {"IsSkipAds": true}}})");
    EXPECT_FALSE(ZKGameConfig::Instance().IsSkipAds());
    Profile().SetIsTutorialSongCompleted(true);
    ASSERT_TRUE(Reaches("LoadingScene"));
    // The first loading scene takes 2 seconds longer than the 0.55 of the later one. The tolerance
    // of 0.06 is far below that difference.
    EXPECT_NEAR(SecondsUntil("MenuHome"), 2.55, 0.06);

    ZKSceneManager::Instance().LoadScene(SceneID::MenuHome);
    ASSERT_TRUE(Reaches("LoadingScene"));
    EXPECT_NEAR(SecondsUntil("MenuHome"), 0.55, 0.06);
}

TEST_F(StartupJourney, TheBackKeyLeavesThePlaySceneBeforeTheMusicStarts)
{
    Boot();
    ASSERT_TRUE(Reaches("MainGame"));
    // Short enough that the song has not begun, yet the back key must already work.
    Game().Step(0.2);
    Game().Back();
    EXPECT_TRUE(Reaches("MenuHome"));
}
} // namespace
