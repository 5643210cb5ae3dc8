/*
 * Checks when an interstitial ad may show, what the game does behind it and what is written to the
 * journals. StartAds begins a session with given remote settings and a network outcome, RunSeconds
 * lets the gates open, and CloseAd ends the ad on screen. Most tests use Gates, whose short times
 * of 4, 8 and 5 seconds fix the waits in the cases. Journal entries are compared whole, so a
 * renamed or reordered parameter fails a test.
 */
#include "ads/Core/ZKAdsEvent.h"
#include "engine/Core/Time.h"
#include "framework/UI/Loading/LoadingScreenManager.h"
#include "tests/Support/AdsTest.h"

using namespace Zendrik;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
class Interstitials : public AdsTest
{
protected:
    static Remote Gates()
    {
        Remote remote;
        // The first ad waits 4 s from the start, later ones 8 s from the last interstitial, and 5
        // s must have passed since a rewarded ad.
        remote.InterstitialFirstTimeShow = 4;
        remote.InterstitialTimeShow = 8;
        remote.RewardedTimeShow = 5;
        return remote;
    }

    static void Watch()
    {
        ASSERT_TRUE(Policy().ShowInterstitialAds());
        CloseAd();
    }
};

TEST_F(Interstitials, TheGatesDecideSilently)
{
    const struct
    {
        const char* Name;
        bool IsFirst;
        double Wait;
        std::optional<double> SinceRewarded;
        bool Force;
        int Results;
        bool Shows;
    } cases[] = {
        {"first, too early", true, 3.9, {}, false, 0, false},
        {"first, too early however urgent", true, 3.9, {}, true, 9, false},
        {"first, in time", true, 4.1, {}, false, 0, true},
        {"later, cooling down", false, 7.5, {}, false, 2, false},
        {"later, cooled down", false, 8, {}, false, 0, true},
        {"later, forced", false, 1, {}, true, 0, true},
        {"later, after enough results", false, 1, 1, false, 3, true},
        {"later, soon after a rewarded ad", false, 8, 4.5, false, 0, false},
        {"later, long after a rewarded ad", false, 8, 5.1, false, 0, true},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Name);
        StartAds(Gates());
        if (!test.IsFirst)
        {
            // Past the first gate of 4 s, so that Watch can get the first ad out of the way.
            RunSeconds(6);
            Watch();
        }
        RunSeconds(test.Wait);
        if (test.SinceRewarded)
        {
            Policy().ViewRewardedVideo({}, {}, AdsManager::UNLOCK_CAT);
            CloseAd();
            RunSeconds(*test.SinceRewarded);
        }
        // Set last, so that the ads watched on the way here can't change it.
        Policy().CountGamePlayAds = test.Results;

        // IsEnoughTimeShowInterstitial takes no force, so its answer would differ from that of a
        // forced show.
        if (!test.Force)
        {
            EXPECT_EQ(Policy().IsEnoughTimeShowInterstitial(), test.Shows);
        }
        EXPECT_EQ(Policy().ShowInterstitialAds(test.Force), test.Shows);
        EXPECT_EQ(Covering() == Kind::Interstitial, test.Shows);
        // Showing an ad starts the count again; a refusal leaves it as it was.
        EXPECT_EQ(Policy().CountGamePlayAds, test.Shows ? 0 : test.Results);
        // A closed gate is not a missing ad and must not be reported as one.
        EXPECT_EQ(AnalyticsJournal().Count("ads_interstitial_show_notready"), 0);
    }
}

TEST_F(Interstitials, ANewPlayerMayBeSparedTheFirst)
{
    Remote remote = Gates();
    remote.IsFirstUserShowInterstitial = false;
    StartAds(remote);
    RunSeconds(5);
    // The spared call counts as the first one, so the next call shows an ad at once, without the 8
    // s wait.
    EXPECT_FALSE(Policy().ShowInterstitialAds());
    EXPECT_TRUE(Policy().ShowInterstitialAds());
}

TEST_F(Interstitials, AMissingAdIsReported)
{
    StartAds(Gates(), "no_fill");
    RunSeconds(5);
    EXPECT_FALSE(Policy().ShowInterstitialAds());
    EXPECT_THAT(AnalyticsJournal().Params("ads_interstitial_show_notready"),
                ElementsAre("{connection:'online',accumulated_count:0}"));
}

TEST_F(Interstitials, TheGameStandsStillBehindAnAdWhichIsReportedOnce)
{
    struct Listener final : Component
    {
        // The flag stays set once any frame has seen input, so a single leaked press is caught
        // even if it is gone by the time of the check.
        void Update() override { SawInput |= Use<Input>().BackPressed() || Use<Input>().FirstTouch(); }
        bool SawInput = false;
    };

    StartAds(Gates());
    const auto& game = Scene().Add<Listener>();
    RunSeconds(5);
    int closes = 0;
    ASSERT_TRUE(Policy().ShowInterstitialAds(false, {}, [&] { ++closes; }));

    const double shownAt = Time::Now();
    Use<Input>().PressBack();
    Tap({270, 100});
    RunSeconds(1);
    // Game time has to stand still exactly, though a second of frames has run.
    EXPECT_EQ(Time::Now(), shownAt);
    EXPECT_FALSE(game.SawInput);
    EXPECT_EQ(closes, 0);

    CloseAd();
    EXPECT_GT(Time::Now(), shownAt);
    EXPECT_EQ(closes, 1);

    const JournalReader journal = AnalyticsJournal();
    // ElementsAre with one entry also proves that the event was sent once.
    EXPECT_THAT(journal.Params("ads_interstitial_show"), ElementsAre("{level:'1',type:'main',song_name:'default'}"));
    EXPECT_THAT(journal.Params("ads_interstitial_paid"), ElementsAre("{revenue:0.008}"));
    EXPECT_THAT(journal.Params("ads_interstitial_closed"), ElementsAre("{connection:'online',accumulated_count:0}"));
    EXPECT_THAT(journal.Params("ad_impression"),
                ElementsAre("{ad_platform:'Applovin',ad_source:'House',ad_unit_name:'house-interstitial',"
                            "ad_format:'INTER',value:0.008,currency:'USD'}"));
    EXPECT_THAT(AttributionJournal().Names(), ElementsAre("af_ads_interstitial_show", "ad_revenue"));
}

TEST_F(Interstitials, TheBackupUnitServesOnlyTheFirstEvenWhenItFailsToDisplay)
{
    for (const bool fails : {false, true})
    {
        SCOPED_TRACE(fails);
        Remote remote = Gates();
        remote.InterstitialLoadBackup = true;
        StartAds(remote, fails ? "display_failure" : "reward");
        RunSeconds(5);
        ASSERT_TRUE(Policy().ShowInterstitialAds());
        // An ad that failed to display leaves nothing to close.
        if (!fails)
            CloseAd();

        Network().Outcome = "reward";
        // Longer than the 8 s between ads, so the second may show.
        RunSeconds(9);
        Watch();
        const auto impressions = AnalyticsJournal().Params("zk_ad_impression");
        // A failed display makes no impression. In that case the one entry belongs to the second
        // ad, and front and back are the same.
        ASSERT_EQ(impressions.size(), fails ? 1u : 2u);
        EXPECT_EQ(impressions.front().find("-backup") != std::string::npos, !fails);
        // The closing quote is part of the match and rules out the name with -backup.
        EXPECT_THAT(impressions.back(), HasSubstr("'house-interstitial'"));
    }
}

TEST_F(Interstitials, AForcedAdFollowsItsBreakScreenAndClosesIt)
{
    StartAds();
    RunSeconds(SETTLED);
    int closes = 0;
    ASSERT_TRUE(Policy().InterstitialForceShow([&] { ++closes; }, {}, true, 0.5f, 2, false));
    // The ad comes after 0.5 + 2 = 2.5 s: not yet at 2.4, but there at 2.6.
    RunSeconds(2.4);
    EXPECT_FALSE(Covering());
    RunSeconds(0.2);
    CloseAd();
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(AnalyticsJournal().Params("ads_interstitial_show"), ElementsAre(HasSubstr("placement:'default'")));

    // Time enough for a break screen that was left open to end by itself and call back again.
    RunSeconds(6);
    EXPECT_EQ(closes, 1);
}
} // namespace
