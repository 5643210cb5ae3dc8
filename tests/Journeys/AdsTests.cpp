#include "engine/Audio/Audio.h"
#include "framework/Ads/AdsManager.h"
#include "tests/Support/ManagersJourney.h"

#include <gmock/gmock.h>

using namespace Zendrik;
using testing::ElementsAre;

namespace
{
class AdsJourney : public ManagersJourney
{
protected:
    void WatchRewardedAd(std::string_view handler, std::optional<int> song = {})
    {
        SCOPED_TRACE(handler);
        ASSERT_TRUE(Press(handler, song));
        ASSERT_TRUE(WatchAd());
    }
};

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
    EXPECT_THAT(journal.Params("ads_rewarded_closed"),
                ElementsAre("{placement:'coin_reward_ads'}", "{placement:'unlock_song'}", "{placement:'add_more_life'}",
                            "{placement:'tf_continue'}"));
    EXPECT_EQ(journal.Count("view_ads_to_get_coin_reward_home"), 1);
    EXPECT_EQ(journal.Count("view_ads_to_unlock_song"), 1);
    EXPECT_EQ(journal.Count("view_ads_to_get_more_life"), 1);
    EXPECT_THAT(journal.Params("view_ads_to_continue"), ElementsAre("{song_name:'Twinkle, Twinkle, Little Star'}"));
    EXPECT_GT(journal.Count("ads_banner_paid"), 0);
}

TEST_F(AdsJourney, TheRunAndItsMusicStandStillBehindAnAd)
{
    Launch(R"({"RemoteConfig": {"AppOpenEnable": "true"}})");
    ASSERT_TRUE(Press("OnButtonStartGame"));
    Game().Steer(true);
    ASSERT_TRUE(RunUntil([&] { return !Game().Notes().empty(); }));

    bool isHeard = false;
    Use<Audio>().Mixed.Add(Manager(), [&](std::span<const std::int16_t> samples) {
        isHeard |= std::ranges::any_of(samples, [](std::int16_t sample) { return std::abs(sample) > 50; });
    });
    AdsManager::Instance().ShowAppOpenAds();
    Game().Step(0.2);
    Game().Notes();
    isHeard = false;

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
    EXPECT_TRUE(isHeard);
}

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

TEST_F(AdsJourney, TheGameIsPlayableWhenTheSdkFailsToStart)
{
    Launch(R"({"Ads": {"Outcome": "start_failure"}})");
    ASSERT_TRUE(Reaches("MainGame", 30));
    ASSERT_TRUE(Press("OnButtonStartGame"));
    Game().Steer(true);
    EXPECT_TRUE(RunUntil([&] { return !Game().Notes().empty(); }));
}
} // namespace
