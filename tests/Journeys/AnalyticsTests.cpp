/*
 * Plays whole runs and launches and compares what the game wrote in its analytics and attribution
 * journals with the exact order of events expected. Remote settings and the player's lives are
 * arranged beforehand so that no prompt or second chance adds events of its own. Where a value
 * depends on how the run went, a pattern stands for it.
 */
#include "tests/Support/ManagersJourney.h"

#include <gmock/gmock.h>

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
class AnalyticsJourney : public ManagersJourney
{
protected:
    // Leaves out ad events and user properties, so that a test can list all the others from first
    // to last.
    std::vector<std::string> GameEvents() const
    {
        return Analytics().Names({"ads_", "ad_impression", "zk_ad_impression", "user_property"});
    }
};

TEST_F(AnalyticsJourney, AFirstRunLeavesItsStoryInBothJournals)
{
    // The interstitial and the rating prompt are off, so nothing comes between the result and its
    // events.
    Launch(R"({"RemoteConfig": {"IsFirstUserShowInterstitial": "false", "RateMaxCountShow": "0"}})");
    ASSERT_TRUE(Press("OnButtonStartGame"));
    Game().Steer(true);
    ASSERT_TRUE(Reaches("GameResult", 120));
    Game().Steer(false);
    Game().Step(1);

    EXPECT_THAT(GameEvents(), ElementsAre("user_location_detected", "first_game_open", "game_open", "first_game_start",
                                          "y_play_song_with_order_1", "song_start", "song_end", "earn_virtual_currency",
                                          "song_completed", "first_game_result"));
    EXPECT_THAT(Analytics().Params("user_property"),
                ElementsAre("{retent_type:'0'}", "{days_played:'1'}", "{level:'1'}"));
    EXPECT_THAT(Analytics().Params("song_end"),
                ElementsAre(ContainsRegex("song_progress:100,song_last_note:[0-9]+,connection:'online'")));
    EXPECT_THAT(Analytics().Params("earn_virtual_currency"),
                ElementsAre(ContainsRegex("virtual_currency_name:'coin',value:[0-9]+,source:'Ingame',level:1")));
    // The completed level is expected twice, on either side of the coins earned.
    EXPECT_THAT(Attribution().Names({"ad_revenue"}),
                ElementsAre("af_level_start", "af_level_completed", "af_currency_earn", "af_level_completed"));
    EXPECT_THAT(Attribution().Params("af_level_start"),
                ElementsAre("{af_level:'1',af_type:'main',af_name:'Tutorial'}"));
}

TEST_F(AnalyticsJourney, ALostRunFailsThenEndsAndItsReplayStartsTwice)
{
    BootPastTutorial();
    Profile().UserData.IsShowedFisrtResultTutPopUp = true;
    ASSERT_TRUE(Reaches("MenuHome"));
    // Without lives, the first missed note ends the run.
    Profile().SetLifeAmount(0);
    ASSERT_TRUE(Game().Play(1));
    ASSERT_TRUE(Press("OnButtonStartGame"));
    // A frame passes between the touch and the move, so the game sees a finger put down and then
    // dragged to the edge.
    Game().TouchDown({270, 700});
    Game().StepFrame();
    Game().TouchMove({0, 700}); // away from the notes
    ASSERT_TRUE(Reaches("GameResult", 60));
    Game().TouchUp({0, 700});
    Game().Step(0.5);

    EXPECT_THAT(Analytics().Params("song_fail"), ElementsAre(HasSubstr("die_reason:'MissingNote'")));
    // The reason belongs to the failure alone. The attribution journal still closes a lost run
    // with a completed level, while the analytics journal has no completed song.
    EXPECT_THAT(Analytics().Params("song_end"), ElementsAre(Not(HasSubstr("die_reason"))));
    EXPECT_EQ(Analytics().Count("song_completed"), 0);
    EXPECT_THAT(Attribution().Names({"ad_revenue", "af_currency"}),
                ElementsAre("af_level_start", "af_level_fail", "af_level_completed"));

    ASSERT_TRUE(Press("OnButtonReplay"));
    ASSERT_TRUE(Press("OnButtonStartGame"));
    EXPECT_THAT(
        Analytics().Params("song_start"),
        ElementsAre(HasSubstr("song_mode:'normal'"), HasSubstr("song_mode:'main'"), HasSubstr("song_mode:'normal'")));
}

TEST_F(AnalyticsJourney, EveryWayOfStartingReachesTheFirstSceneAndOnlyASilentServiceIsWaitedFor)
{
    const struct
    {
        const char* Settings;
        bool IsOffline;
        bool Waits;
        int GameOpens; // in the journal by now
    } cases[] = {
        {"{}", true, false, 0},
        {R"({"Analytics": {"IsAvailable": false}})", false, true, 0},
        {R"({"Analytics": {"FailsFetch": true}})", false, true, 1},
        {"{}", false, false, 2},
    };
    for (const auto& test : cases)
    {
        // The distance from the start of the table, which is the number of the case.
        SCOPED_TRACE(&test - cases);
        m_options.IsOffline = test.IsOffline;
        Launch(test.Settings);
        ASSERT_TRUE(Reaches("LoadingScene"));
        // More than five seconds on the clock means that the launch waited for the service. Being
        // offline is known at once and costs no wait.
        EXPECT_EQ(Game().Clock() > 5, test.Waits);
        ASSERT_TRUE(Press("OnButtonStartGame"));
        // The cases share a data folder, so the counts add up: the unavailable service records
        // nothing, the one that merely fails to fetch records its opening, and the last launch
        // makes it two.
        EXPECT_EQ(Analytics().Count("game_open"), test.GameOpens);
        if (test.IsOffline)
        {
            // Holds because the offline case comes first, before another launch has written either
            // journal.
            EXPECT_FALSE(m_data.Has("analytics.jsonl") || m_data.Has("attribution.jsonl"));
        }
    }
}
} // namespace
