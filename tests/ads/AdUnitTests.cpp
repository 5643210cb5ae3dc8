/*
 * Drives the ads policy through launches against a network whose outcome the tests choose, and
 * judges it by the ad views, the covering ad and the analytics journal. The fixture adds builders
 * for remote settings, a summary of where banners lie and a trip to the background. Loads, retries
 * and waits hang on the test's clock, so SETTLED has to pass before a freshly started unit can be
 * expected to be ready. The last test speaks to the event hub directly.
 */
#include "ads/Core/AdsController.h"
#include "ads/Core/ZKAdsEvent.h"
#include "engine/Core/Time.h"
#include "tests/Support/AdsTest.h"

using namespace Zendrik;
using namespace Zendrik::Ads;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
// Without a MAX unit to use, the app-open ad comes from the direct unit. StartAds takes this as a
// change to the settings.
void UseDirectAppOpen(ZKAdsSettings& units)
{
    units.MAX_AppOpenID.clear();
}

class AdUnits : public AdsTest
{
protected:
    static Remote Banner(int position, bool isDirect = false)
    {
        Remote remote;
        remote.BannerPosition = position;
        remote.UseBannerAdmob = isDirect;
        return remote;
    }

    static Remote AppOpen(bool enabled)
    {
        Remote remote;
        remote.AppOpenEnable = enabled;
        return remote;
    }

    // Heights run upward on a screen of 960 units, and a view that touches neither edge is in the
    // middle. The words are joined without a gap, so two banners would give "bottomtop": a match
    // with one word also proves that there is just one view, and "" that there is none.
    static std::string WhereBannersAre()
    {
        std::string places;
        for (const Rect& view : AdViews())
            places += view.Min.y < 1 ? "bottom" : view.Max.y > 959 ? "top" : "middle";
        return places;
    }

    // The whole absence is a single frame of `seconds`, so hours cost no more to run than a
    // second. The 0.1 s after the return give an app-open ad the time to appear.
    static void LeaveAndReturn(double seconds = 1)
    {
        App().SetPaused(true);
        RunHeadlessFrame(seconds);
        App().SetPaused(false);
        RunSeconds(0.1);
    }
};

TEST_F(AdUnits, FailedLoadsAreRetriedEverLaterUntilOneSucceeds)
{
    const struct
    {
        const char* Name;
        HubEvent<>& Requested;
        HubEvent<const ZKAdError&>& Failed;
        bool IsDirect;
    } units[] = {
        {"interstitial", ZKAdsEvent::Interstitial::OnAdRequestEvent, ZKAdsEvent::Interstitial::OnAdRequestFailedEvent,
         false},
        {"rewarded", ZKAdsEvent::Rewarded::OnAdRequestEvent, ZKAdsEvent::Rewarded::OnAdRequestFailedEvent, false},
        {"app-open", ZKAdsEvent::AppOpen::OnAdRequestEvent, ZKAdsEvent::AppOpen::OnAdRequestFailedEvent, false},
        {"direct app-open", ZKAdsEvent::AppOpen::OnAdRequestEvent, ZKAdsEvent::AppOpen::OnAdRequestFailedEvent, true},
        {"direct banner", ZKAdsEvent::Banner::OnAdRequestEvent, ZKAdsEvent::Banner::OnAdRequestFailedEvent, true},
    };
    for (const auto& unit : units)
    {
        SCOPED_TRACE(unit.Name);
        StartAds(Banner(1), "no_fill", unit.IsDirect ? UseDirectAppOpen : nullptr);
        std::vector<int> delays;
        // Empty until the first failure, so the very first request, which follows none, adds no
        // delay.
        std::optional<double> failedAt;
        unit.Failed.Add(Scene(), [&](const ZKAdError&) { failedAt = Time::Now(); });
        unit.Requested.Add(Scene(), [&] {
            if (failedAt)
                delays.push_back(RoundToInt(Time::Now() - *failedAt));
        });

        // The waits from 2 to 64 s add up to 126 s, so at 140 s six retries have failed and the
        // seventh is still to come. It meets the new outcome near 190 s. Had it failed too, an
        // eighth would follow near 254 s, within the 270 s of the run, and lengthen the list.
        RunSeconds(140);
        Network().Outcome = "reward";
        RunSeconds(130);
        EXPECT_THAT(delays, ElementsAre(2, 4, 8, 16, 32, 64, 64));
    }
}

TEST_F(AdUnits, NothingIsRequestedWhenTheStartFails)
{
    StartAds(Banner(1), "start_failure");
    Policy().ShowBanner();
    RunSeconds(10);
    // Consent counts as completed although the SDK did not start, so the two flags have to be read
    // separately.
    EXPECT_TRUE(Policy().IsConsentCompleted());
    EXPECT_FALSE(Policy().IsInitSDKSuccess());
    EXPECT_THAT(AnalyticsJournal().Names(), IsEmpty());
    EXPECT_THAT(AdViews(), IsEmpty());
}

TEST_F(AdUnits, TheManualPathAsksForConsentOnceAndThenStarts)
{
    Install();
    // The second round comes after a relaunch with consent already given: no dialog shows, the
    // press finds no button, and the SDK starts without it.
    for (const bool isFirstLaunch : {true, false})
    {
        Policy().InitConsent(true);
        Policy().SetupConfig();
        RunSeconds(SETTLED);
        EXPECT_EQ(Policy().IsConsentShowing(), isFirstLaunch);
        EXPECT_EQ(Policy().IsInitSDKSuccess(), !isFirstLaunch);
        EXPECT_EQ(Press("AcceptConsent"), isFirstLaunch);
        RunSeconds(1);
        EXPECT_TRUE(Policy().IsInitSDKSuccess());
        Relaunch();
    }
}

TEST_F(AdUnits, OneBannerFollowsTheRemoteSwitches)
{
    const struct
    {
        std::vector<Remote> Configurations;
        const char* Where;
        const char* Platform;
    } cases[] = {
        {{Banner(0)}, "", nullptr},
        {{Banner(1)}, "bottom", "Applovin"},
        {{Banner(7)}, "top", "Applovin"},
        {{Banner(1), Banner(2)}, "top", "Applovin"},
        {{Banner(1), Banner(0)}, "", nullptr},
        {{Banner(1), Banner(0), Banner(1)}, "bottom", "Applovin"},
        {{Banner(2, true)}, "top", "Admob"},
        {{Banner(1), Banner(1, true)}, "bottom", "Admob"},
        {{Banner(1, true), Banner(1)}, "bottom", "Applovin"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(&test - cases);
        StartAds(test.Configurations.front());
        Policy().ShowBanner(); // before the SDK has started
        // One request to show has to outlast the later switches: with positions 1, 0, 1 the banner
        // goes and comes back at the bottom without another ShowBanner.
        for (const Remote& remote : test.Configurations)
        {
            Configure(remote);
            RunSeconds(SETTLED);
        }
        // Ends the test on a mismatch, because the checks below index the first view and must not
        // do so on an empty list.
        ASSERT_EQ(WhereBannersAre(), test.Where);
        if (test.Platform)
        {
            // The last impression is the one that counts, since a switch of platform can leave the
            // earlier platform's impression in the journal.
            EXPECT_THAT(AnalyticsJournal().Params("zk_ad_impression").back(), HasSubstr(test.Platform));
            EXPECT_NEAR(AdViews()[0].Size().y, Policy().GetBannerHeight(), 0.5);
            EXPECT_NEAR(AdViews()[0].Size().x, 540, 0.5);
            Tap(AdViews()[0].Center());
            RunSeconds(0.1);
            EXPECT_EQ(AnalyticsJournal().Count("ads_banner_click"), 1);
        }
        Policy().HideBanner();
        EXPECT_EQ(WhereBannersAre(), "");
    }
}

TEST_F(AdUnits, ABannerThatNobodyAskedForIsNeitherSeenNorPaid)
{
    StartAds(Banner(1));
    // Looks after each frame, because a banner that flashes up during loading would be missed by
    // one look at the end.
    while (Time::Now() < SETTLED)
    {
        RunHeadlessFrame(FRAME);
        ASSERT_THAT(AdViews(), IsEmpty()) << "at " << Time::Now() << " s";
    }
    EXPECT_EQ(AnalyticsJournal().Count("ads_banner_paid"), 0);
}

TEST_F(AdUnits, TheCollapsibleBannerLoadsHiddenAtTheBottomOnlyAndFoldsDown)
{
    // Position 1 has to come last: the checks after the loop work on the banner that this round
    // leaves open.
    for (const int position : {2, 1})
    {
        StartAds(Banner(position));
        RunSeconds(SETTLED);
        Policy().LoadBannerCollapsible();
        RunSeconds(1);
        EXPECT_EQ(Policy().IsBannerCollapsibleAvailable(), position == 1);
        EXPECT_THAT(AdViews(), IsEmpty());
        Policy().ShowBannerCollapsible();
        RunSeconds(0.5);
        ASSERT_EQ(WhereBannersAre(), position == 1 ? "bottom" : "");
    }
    EXPECT_THAT(AnalyticsJournal().Params("zk_ad_impression"), ElementsAre(HasSubstr("ad_format:'BANNER'")));
    EXPECT_EQ(AnalyticsJournal().Count("ad_impression"), 0);

    ASSERT_TRUE(Press("CollapseAd"));
    EXPECT_NEAR(AdViews()[0].Size().y, 75, 0.5);
    Policy().DestroyBannerCollapsible();
    EXPECT_THAT(AdViews(), IsEmpty());
}

TEST_F(AdUnits, TheRectangleOverlayOffersItsCloseButtonAfterThreeSeconds)
{
    StartAds(Banner(1));
    Policy().InitializeMRec(ZKAdViewConfiguration(ZKAdViewPosition::Centered), true);
    RunSeconds(SETTLED);
    int closes = 0;
    Policy().ShowMRecFullScreen([&] { ++closes; });
    // The two waits straddle the limit: 2.9 s are too few, and 3.1 s in all are enough.
    RunSeconds(2.9);
    ASSERT_EQ(WhereBannersAre(), "middle");
    EXPECT_NEAR(AdViews()[0].Size().y, Policy().GetMRecHeight(), 0.5);
    EXPECT_FALSE(Press("OnButtonClose"));

    RunSeconds(0.2);
    ASSERT_TRUE(Press("OnButtonClose"));
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(AdViews(), IsEmpty());
    // Closing uses the ad up, and the next one is loaded within the following second.
    EXPECT_FALSE(Policy().IsMRecLoaded());
    RunSeconds(1);
    EXPECT_TRUE(Policy().IsMRecLoaded());
}

TEST_F(AdUnits, BothAppOpenUnitsKeepTheRulesOfAReturn)
{
    for (const bool isDirect : {false, true})
    {
        SCOPED_TRACE(isDirect);
        StartAds(AppOpen(false), "reward", isDirect ? UseDirectAppOpen : nullptr);
        RunSeconds(SETTLED);
        // The remote switch holds back the showing, not the loading.
        EXPECT_TRUE(Policy().IsAppOpenAdsLoaded());
        LeaveAndReturn();
        EXPECT_FALSE(Covering()) << "switched off";

        Configure(AppOpen(true));
        // This flag belongs to no single launch, so it is put back before the next checks, which
        // expect ads again.
        ZKAds::IsAdsOff = true;
        LeaveAndReturn();
        EXPECT_FALSE(Covering()) << "ads are off";
        ZKAds::IsAdsOff = false;

        // The first return happens with the rewarded ad still on screen, the second right after it
        // is closed. That second one must not be met by an app-open ad.
        Policy().ViewRewardedVideo({}, {}, AdsManager::UNLOCK_CAT);
        LeaveAndReturn();
        ASSERT_TRUE(Press("CloseAd"));
        LeaveAndReturn();
        EXPECT_FALSE(Covering()) << "back from another ad";

        RunSeconds(1);
        Network().Outcome = "display_failure";
        LeaveAndReturn();
        EXPECT_FALSE(Covering());
        Network().Outcome = "reward";
        RunSeconds(1);

        LeaveAndReturn();
        EXPECT_EQ(Covering(), Kind::AppOpen) << "loaded again after the failure";
        CloseAd();
        const JournalReader journal = AnalyticsJournal();
        EXPECT_EQ(journal.Count("ads_appopen_show"), 1);
        EXPECT_EQ(journal.Count("ads_appopen_paid"), 1);
        EXPECT_EQ(journal.Count("ads_appopen_closed"), 1);
        // One request at the start, one after the failed display and one after the ad that was
        // shown.
        EXPECT_EQ(journal.Count("ads_appopen_request"), 3);
    }
}

TEST_F(AdUnits, ARewardedWaitHoldsOffTheAppOpenAdUntilItEndsHoweverItEnds)
{
    // The wait ends by its own limit, by its routines being stopped, or by its object being
    // inactive for a moment. The app-open ad has to be let through after each, so the hold may not
    // rely on the routine running to its end.
    const struct
    {
        const char* Name;
        void (*Cut)(AdsManager&);
    } cuts[] = {
        {"given up", [](AdsManager&) { RunSeconds(6); }},
        {"stopped", [](AdsManager& policy) { policy.StopAllRoutines(); }},
        {"hidden a moment",
         [](AdsManager& policy) {
             policy.Object().SetActive(false);
             policy.Object().SetActive(true);
         }},
    };
    for (const auto& cut : cuts)
    {
        SCOPED_TRACE(cut.Name);
        StartAds(AppOpen(true));
        RunSeconds(SETTLED);
        Policy().ViewRewardedVideo({}, {}, AdsManager::UNLOCK_CAT);
        RunSeconds(0.5);
        // Has to be set before the close, after which the next rewarded ad is loaded. With that ad
        // still on its way, the second request below is left waiting.
        Network().LoadSeconds = 60; // the next rewarded ad is long in coming
        CloseAd();
        RunSeconds(0.5);

        Policy().ViewRewardedVideo({}, {}, AdsManager::UNLOCK_CAT);
        LeaveAndReturn();
        EXPECT_FALSE(Covering()) << "the request still waits";
        cut.Cut(Policy());
        RunSeconds(FRAME); // what was stopped goes at the end of the frame
        LeaveAndReturn();
        EXPECT_EQ(Covering(), Kind::AppOpen);
    }
}

TEST_F(AdUnits, ADirectAppOpenAdKeepsForFourHours)
{
    // 240 minutes are 14,400 s in one frame. The ad was loaded before the app was left, so by then
    // it is slightly older than four hours, while after 239 minutes it is still good.
    for (const int minutes : {239, 240})
    {
        StartAds(AppOpen(true), "reward", UseDirectAppOpen);
        RunSeconds(SETTLED);
        LeaveAndReturn(minutes * 60);
        EXPECT_EQ(Covering().has_value(), minutes < 240);
    }
}

TEST_F(AdUnits, TheHubTakesOutOneListenerAtATimeAndHandsEachItsOwnCopy)
{
    Install();
    std::vector<double> seen;
    // Zeroes its argument after reading it: if the listeners shared one object, the second would
    // note 0 instead of 2.
    const auto listener = [&](ZKAdImpressionData data) { seen.push_back(std::exchange(data.Revenue, 0)); };
    for (int i = 0; i < 3; ++i)
        ZKAdsEvent::OnAdPaidEvent.Add(Scene(), listener);
    // Three listeners share this owner, and one Remove leaves two of them, hence two entries.
    ZKAdsEvent::OnAdPaidEvent.Remove(Scene());
    ZKAdsEvent::ReportPaid<ZKAdsEvent::Banner>({.Revenue = 2});
    EXPECT_THAT(seen, ElementsAre(2, 2));
}
} // namespace
