/*
 * Checks that a request for a rewarded ad is answered by one callback, reward or failure, whatever
 * the network does, and that the loading screens shown meanwhile come and go as they should.
 * Request appends each answer to m_outcomes, so a second or missing answer shows up in the string
 * as clearly as a wrong one. A test starts a session with a network outcome, asks, lets time run
 * and closes the ad. SETTLED is the wait after which an ad has been loaded.
 */
#include "engine/Core/Device.h"
#include "engine/Core/Time.h"
#include "framework/UI/Kit/Screens.h"
#include "framework/UI/Loading/LoadingScreenManager.h"
#include "framework/UI/UIPopUpManager.h"
#include "tests/Support/AdsTest.h"

using namespace Zendrik;
using testing::ElementsAre;

namespace
{
class RewardedAds : public AdsTest
{
protected:
    void Request()
    {
        Policy().ViewRewardedVideo([this] { m_outcomes += "reward;"; }, [this] { m_outcomes += "failure;"; },
                                   AdsManager::UNLOCK_SONG);
    }

    static bool IsOnScreen(std::string_view text)
    {
        // Looks through the labels of all loaded scenes for one whose whole text is equal, so part
        // of a longer text doesn't count.
        return std::ranges::any_of(Use<Scenes>().FindAll<Text>(), [&](Text* label) { return label->Value == text; });
    }

    std::string m_outcomes;
};

TEST_F(RewardedAds, EveryRequestEndsInOneOutcomeEvenWhenItsSceneHasGone)
{
    const struct
    {
        const char* Outcome;
        double Watched;
        const char* Expected;
        bool TellsOfNoAds;
    } cases[] = {
        {"reward", 3.1, "reward;", false},     {"reward", 2.5, "failure;", false},
        {"skip", 3.1, "failure;", false},      {"late_reward", 3.1, "reward;", false},
        {"late_reward", 1, "failure;", false}, {"display_failure", 1, "failure;", false},
        {"no_fill", 1, "failure;", true},      {"start_failure", 1, "failure;", true},
    };
    for (const auto& test : cases)
        for (const bool sceneGoes : {false, true})
        {
            SCOPED_TRACE(testing::Message() << test.Outcome << ", " << test.Watched << " s, " << sceneGoes);
            m_outcomes.clear();
            StartAds({}, test.Outcome);
            GameObject& screen = Scene().BuildChild("Screen", [](GameObject& root) { SceneCanvas(root); });
            RunSeconds(SETTLED);

            Request();
            EXPECT_TRUE(LoadingScreenManager::Instance().IsLoading());
            // Takes away the canvas on which the request was made; the answer must come all the
            // same, but the notice has nowhere to appear.
            if (sceneGoes)
                screen.Destroy();
            RunSeconds(test.Watched);
            // Press and not CloseAd, because in some of the cases there is no ad to close. Its
            // result is ignored for that reason.
            Press("CloseAd");
            // Outlasts the limit of about 5 s on waiting for an ad, so that the cases without one
            // are answered too.
            RunSeconds(6);

            EXPECT_EQ(m_outcomes, test.Expected);
            EXPECT_FALSE(LoadingScreenManager::Instance().IsLoading());
            EXPECT_FALSE(Covering());
            EXPECT_EQ(IsOnScreen("No ads available"), test.TellsOfNoAds && !sceneGoes);
            EXPECT_EQ(AnalyticsJournal().Count("ads_rewarded_show_notready"), test.TellsOfNoAds ? 1 : 0);
        }
}

TEST_F(RewardedAds, ARewardThatComesTooLateNeverPaysForTheNextAd)
{
    StartAds({}, "late_reward");
    // Later than the policy waits: the first request has failed by the time its reward arrives, 2
    // s after the close.
    Network().LateRewardSeconds = 2;
    RunSeconds(SETTLED);
    Request();
    RunSeconds(3.1);
    CloseAd();
    RunSeconds(1);

    Request();
    // By now 1 + 1.5 = 2.5 s have passed since the first ad closed. The second has been watched
    // for 1.5 s, too short for a reward of its own, so a reward here could only be the stray one.
    RunSeconds(1.5); // the first ad's reward arrives now
    CloseAd();
    EXPECT_EQ(m_outcomes, "failure;failure;");
}

TEST_F(RewardedAds, TwoWaitingRequestsShareOneAdAndEachIsAnswered)
{
    StartAds();
    Request();
    Request();
    RunSeconds(SETTLED + 3);
    CloseAd();
    // The later request takes the place of the earlier, which is answered with a failure.
    EXPECT_EQ(m_outcomes, "failure;reward;");
    EXPECT_THAT(AnalyticsJournal().Params("ads_rewarded_show"),
                ElementsAre("{placement:'unlock_song',level:'1',type:'main',song_name:'default'}"));
}

TEST_F(RewardedAds, AWaitThatOutlastsAnEarlierOneStillEndsAtAFailedLoad)
{
    Remote remote;
    remote.RewardedAdsKeepLoading = true;
    StartAds(remote, "no_fill");
    Network().LoadSeconds = 12; // the first load fails about 12.5 s in
    RunSeconds(1);
    Request();
    RunSeconds(5);
    Request();
    // It is now 12 s: the first request, made at 1 s, ran into its limit of 10 s at 11 s. The
    // second, made at 6 s, would last until 16 s, but the failed load ends it at about 12.5 s.
    RunSeconds(6);
    EXPECT_EQ(m_outcomes, "failure;"); // the first, at its limit
    RunSeconds(1.5);
    EXPECT_EQ(m_outcomes, "failure;failure;");
}

TEST_F(RewardedAds, AWaitEndsInRealTimeAtItsLimitOrAtAFailedLoad)
{
    const struct
    {
        const char* Outcome;
        bool KeepLoading;
        bool CanSkip;
        double Seconds;
        const char* Expected;
    } cases[] = {
        {"start_failure", false, false, 5.2, "failure;"},
        {"start_failure", true, false, 10, "failure;"},
        {"start_failure", false, true, 5.2, "reward;"},
        {"no_fill", true, false, 0.4, "failure;"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.Outcome << ", " << test.Seconds);
        m_outcomes.clear();
        Remote remote;
        remote.RewardedAdsKeepLoading = test.KeepLoading;
        remote.RewardedCanSkip = test.CanSkip;
        StartAds(remote, test.Outcome);
        RunSeconds(0.8); // the first load, if there is one, is under way
        // With game time stopped, a wait that ran on it would never end.
        Time::SetScale(0);

        Request();
        RunSeconds(test.Seconds - 0.1);
        // Together with the check below, this pins the answer to between 0.1 s before and 0.3 s
        // after the expected time.
        EXPECT_EQ(m_outcomes, "");
        RunSeconds(0.4);
        EXPECT_EQ(m_outcomes, test.Expected);
    }
}

TEST_F(RewardedAds, OfflineOnlyAnAdThatIsAlreadyLoadedShows)
{
    Remote remote;
    remote.RewardedCanSkip = true;
    StartAds(remote);
    Scene().BuildChild("Screen", [](GameObject& root) { SceneCanvas(root); });
    RunSeconds(SETTLED);
    // Cut off after the load has finished, so the first request can still show its ad.
    Use<Device>().IsInternetReachable = false;
    Request();
    RunSeconds(3.1);
    CloseAd();

    Request();
    EXPECT_FALSE(LoadingScreenManager::Instance().IsLoading());
    // The failure arrives a frame later, not from within Request, so a caller can finish its own
    // work first. It is a failure even though skipping is allowed.
    EXPECT_EQ(m_outcomes, "reward;");
    RunSeconds(FRAME);
    EXPECT_EQ(m_outcomes, "reward;failure;");
    EXPECT_TRUE(IsOnScreen("No network available, please connect to the network and try again!"));
}

TEST_F(RewardedAds, TheLoadingOverlayTakesAllInputAndLeavesAfterTenRealSeconds)
{
    Install();
    int presses = 0;
    int closes = 0;
    Scene().BuildChild("Screen", [&](GameObject& root) {
        PrimaryButton(SceneCanvas(root), "Play", {"Play", [&] { ++presses; }});
    });
    Time::SetScale(0);
    LoadingScreenManager::Instance().Show(LoadingScreenType::Default, [&] { ++closes; });

    Use<Input>().PressBack();
    RunSeconds(FRAME);
    EXPECT_FALSE(Use<Input>().BackPressed());
    EXPECT_FALSE(Press("Play"));
    RunSeconds(0.7);
    EXPECT_TRUE(IsOnScreen("Loading.."));

    // Brings the total to just over 10 s, still with the time scale at 0. The button is free again
    // although nobody has called Close.
    RunSeconds(9.4);
    EXPECT_TRUE(Press("Play"));
    EXPECT_EQ(presses, 1);
    LoadingScreenManager::Instance().Close();
    // Leaving by itself and the explicit Close together make one call.
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardedAds, TheBreakScreenCountsDownInGameTime)
{
    Install();
    int closes = 0;
    LoadingScreenManager::Instance().Show(
        LoadingScreenType::BreakAds, [&] { ++closes; }, 3, false);
    EXPECT_TRUE(IsOnScreen("Ads will start in 3s"));
    // The count reaches 0 after 3 s, and the screen then stays for about 5 s more, until 8 s.
    RunSeconds(7.9);
    EXPECT_TRUE(IsOnScreen("Ads will start in 0s"));
    EXPECT_EQ(closes, 0);
    RunSeconds(0.2);
    EXPECT_EQ(closes, 1);

    LoadingScreenManager::Instance().Show(LoadingScreenType::BreakAds, {}, 0, true);
    RunSeconds(2);
    // With the last argument true, the label is the bare number without the sentence.
    EXPECT_TRUE(IsOnScreen("3"));
}
} // namespace
