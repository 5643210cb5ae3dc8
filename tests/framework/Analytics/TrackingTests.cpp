/*
 * Sends game events through the tracking manager and the partner facade, then reads back the two
 * journals they end up in, one for analytics and one for attribution. Events logged before a
 * service is ready are either held or dropped, so the point at which a test calls StartAnalytics
 * or lets time pass is part of what it checks. Expected parameters are compared as text, which
 * fixes their order and shows whether a value is quoted text or a number.
 */
#include "engine/Core/Device.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/FirebaseManager.h"
#include "framework/Analytics/MMPAppsFlyer.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Analytics/ZK_MMPManager.h"
#include "framework/GameData/SongDataModel.h"
#include "framework/Manager/ZKDeeplinkManager.h"
#include "tests/Support/ManagersTest.h"

using namespace Zendrik;
using Analytics::ZK_MMPManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
class Tracking : public ManagersTest
{
protected:
    static TrackingManager& Tracker() { return TrackingManager::Instance(); }

    // Tests that expect events in the analytics journal call this first; until then the events
    // wait.
    static void StartAnalytics()
    {
        FirebaseManager::Instance().Initialize();
        RunSeconds(0.5);
    }

    static SongDataModel Song(int id)
    {
        SongDataModel song;
        song.ID = id;
        song.SongNameDownload = "Song" + std::to_string(id);
        song.Price.Type = PriceType::Free;
        return song;
    }
};

TEST_F(Tracking, EarlyEventsWaitInOrderAsTheyWereLoggedAndCountsOutliveALaunch)
{
    Install();
    Use<Device>().IsInternetReachable = false;
    // The connection is noted when the event is logged, so this one still says offline although it
    // is sent later. The next call has an unpaired word and is dropped without using up a number,
    // which is why the call after the relaunch gets count 1 and not 2. A plain LogEvent with the
    // same list is sent, minus the odd word.
    Tracker().LogEventAccumulated("counted", {"a", "1"});
    Use<Device>().IsInternetReachable = true;
    Tracker().LogEventAccumulated("counted", {"a", "1", "odd"});
    Tracker().LogEvent("pairs", {"a", "1", "odd"});
    Tracker().LogEvent("real", "revenue", 2.0);
    EXPECT_THAT(AnalyticsJournal().Names(), IsEmpty());

    StartAnalytics();
    EXPECT_THAT(AnalyticsJournal().Names(), ElementsAre("counted", "pairs", "real"));
    Relaunch();
    StartAnalytics();
    Tracker().LogEventAccumulated("counted");

    const JournalReader journal = AnalyticsJournal();
    EXPECT_THAT(journal.Params("counted"), ElementsAre("{a:'1',connection:'offline',accumulated_count:0}",
                                                       "{connection:'online',accumulated_count:1}"));
    EXPECT_THAT(journal.Params("pairs"), ElementsAre("{a:'1'}"));
    EXPECT_THAT(journal.Params("real"), ElementsAre("{revenue:2.0}"));
}

TEST_F(Tracking, SongEventsCarryTheirOwnOrderAndCount)
{
    Install();
    StartAnalytics();
    // A song gets its order at its first start and keeps it: song 7 is 1, song 3 is 2, and the
    // replay of song 3 sends no new order event. The accumulated count runs per song, so song 3
    // begins again at 0. With an empty second argument analytics still reads main, while the
    // partner gets an empty af_type.
    Tracker().LogSongStart(Song(7), "main", "");
    Tracker().LogSongStart(Song(3), "", "main");
    Tracker().LogSongStart(Song(3), "main", "normal");
    // Neither call below passes a mode or play type; the values in song_fail match the latest
    // start.
    Tracker().LogSongFail(Song(3), 40, 12, "MissingNote");
    Tracker().LogSongEnd(Song(3), 41, 12);

    const JournalReader journal = AnalyticsJournal();
    EXPECT_THAT(journal.Names(), ElementsAre("y_play_song_with_order_1", "song_start", "y_play_song_with_order_2",
                                             "song_start", "song_start", "song_fail", "song_end"));
    EXPECT_THAT(journal.Params("song_start"),
                ElementsAre("{song_name:'Song7',song_mode:'normal',song_unlock_type:'Free',song_play_type:'main',"
                            "song_order:'1',connection:'online',accumulated_count:0}",
                            HasSubstr("play_type:'main',song_order:'2',connection:'online',accumulated_count:0"),
                            HasSubstr("song_order:'2',connection:'online',accumulated_count:1")));
    EXPECT_THAT(journal.Params("song_fail"),
                ElementsAre("{song_name:'Song3',song_unlock_type:'Free',song_play_type:'main',song_mode:'normal',"
                            "song_order:'2',song_progress:40,song_last_note:12,die_reason:'MissingNote',"
                            "connection:'online',accumulated_count:0}"));
    EXPECT_THAT(journal.Params("song_end"), ElementsAre(HasSubstr("song_last_note:12,connection")));
    EXPECT_EQ(AttributionJournal().Params("af_level_start").at(1), "{af_level:'2',af_type:'',af_name:'Song3'}");
    EXPECT_EQ(AdsManager::Instance().CurrentSongAdsName, "Song3");

    // Songs 7 and 3 hold orders 1 and 2, so these twenty take 3 to 22. Order events stop at 20,
    // reached by song 117, while song 119 is still numbered 22.
    for (int id = 100; id < 120; ++id)
        Tracker().LogSongOrder(Song(id));
    EXPECT_EQ(AnalyticsJournal().Names().back(), "y_play_song_with_order_20");
    EXPECT_EQ(Tracker().GetSongOrder(119), "22");
}

TEST_F(Tracking, CheckpointsAreNamedWithPaddingAndSentOnce)
{
    Install();
    StartAnalytics();
    // The repeated 7 shows that a checkpoint goes out once, and 21 that not every level has one.
    // The argument of Names below keeps the level events out of the comparison.
    for (const int level : {7, 7, 21})
        Tracker().LogLevelCompleted(level, "main");
    Tracker().LogLTVCheckPoint(3, 0.05);
    EXPECT_THAT(AnalyticsJournal().Names({"level_"}), ElementsAre("checkpoint_07", "LTV_D3_005"));
}

TEST_F(Tracking, BeforeThePartnerIsSetUpRevenueWaitsAndProgressIsDropped)
{
    Install(R"({"ZK_MMPManager": {"IsManualSetup": true, "IsWaitCallbackSetup": true, "AppsflyerDevKey": "s3cret"}})");
    // Of these four early calls, the revenue and the event with a level are held until set-up. The
    // event without a name and the level start do not appear in the journal later.
    ZK_MMPManager::LogAdRevenue(Ads::ZKAdsMediation::Admob, "House", 0.5, "USD");
    ZK_MMPManager::Instance().LogEventWithLevel("early", 4);
    ZK_MMPManager::Instance().LogEvent("");
    ZK_MMPManager::Instance().LogEventLevelStart(1, "main");

    AdsManager::Instance().InitConsent(false);
    AdsManager::Instance().SetupConfig();
    // Stepping by single frames lets the spend below be logged soon after set-up. It therefore
    // stands in the journal ahead of the two held entries, which go out during the following 0.6
    // seconds.
    while (!AdsManager::Instance().IsInitSDKSuccess())
        RunSeconds(FRAME);
    Tracker().LogVirtualCurrencySpend("coin", 300, "Mochi", 2);
    // The extra pair repeats the fixed key af_level, and the whole event is left out.
    ZK_MMPManager::Instance().LogEventLevelStart(1, "main", {"af_level", "twice"});
    RunSeconds(0.6);

    const JournalReader journal = AttributionJournal();
    EXPECT_THAT(journal.Names(), ElementsAre("af_currency_spend", "ad_revenue", "early"));
    EXPECT_THAT(journal.Params("af_currency_spend"),
                ElementsAre("{af_currency:'coin',af_level:'2',af_value:'300',af_placement:'Mochi'}"));
    EXPECT_THAT(journal.Params("ad_revenue"), ElementsAre(HasSubstr("mediation_network:'GoogleAdMob'")));
    EXPECT_THAT(m_data->Read("attribution.jsonl"), Not(HasSubstr("s3cret")));
}

TEST_F(Tracking, AFacadeThatWakesAfterTheAdsSdkSetsUpAtOnceAndPassesAttributionOn)
{
    Install(R"({"ZK_MMPManager": {"IsManualSetup": true, "IsWaitCallbackSetup": true, "GetConversionData": true}})");
    AdsManager::Instance().InitConsent(false);
    StartAnalytics();
    RunSeconds(1);
    // The facade is first asked for here, when the ads SDK has had its time to start. The event
    // must be in the journal without any further frame.
    ZK_MMPManager::Instance().LogEvent("late");
    EXPECT_THAT(AttributionJournal().Names(), ElementsAre("late"));

    // The answer names no campaign, yet the key is still reported, with empty text, both in the
    // event and as a user property.
    Use<Scenes>().Find<Analytics::MMPAppsFlyer>()->onConversionDataSuccess(R"({"media_source": "poster"})");
    EXPECT_THAT(AnalyticsJournal().Params("mmp_attribution"), ElementsAre("{media_source:'poster',campaign:''}"));
    EXPECT_THAT(AnalyticsJournal().Params("user_property"), ElementsAre("{media_source:'poster'}", "{campaign:''}"));
}

TEST_F(Tracking, ThePartnerHearsEveryFixedKeyEvenWhenEmptyAndAPlainEventWithNoValuesAtAll)
{
    Install();
    auto& partner = ZK_MMPManager::Instance();
    RunSeconds(0.6);
    // No list at all is written as null, an empty list as an empty object; the two must stay
    // distinct.
    partner.LogEvent("plain");
    partner.LogEvent("paired", {});
    partner.LogEventAdsInterstitialShow("3", "", "main", {"af_name", "Song3"});
    Tracker().LogVirtualCurrencyEarn("coin", 5, "", 2);

    const JournalReader journal = AttributionJournal();
    EXPECT_THAT(journal.Params("plain"), ElementsAre("null"));
    EXPECT_THAT(journal.Params("paired"), ElementsAre("{}"));
    EXPECT_THAT(journal.Params("af_ads_interstitial_show"),
                ElementsAre("{af_level:'3',af_placement:'',af_type:'main',af_name:'Song3'}"));
    EXPECT_THAT(journal.Params("af_currency_earn"),
                ElementsAre("{af_currency:'coin',af_level:'2',af_value:'5',af_placement:''}"));
}

TEST_F(Tracking, AFullJournalIsRotatedAndOneThatCannotBeWrittenIsSurvived)
{
    Install(R"({"Analytics": {"JournalLimitBytes": 200}})");
    // Writing a file below this name turns the journal's own path into a folder, so the
    // attribution journal can't be opened. Each earn event is meant for both journals, and the
    // analytics one must carry on regardless.
    m_data->Write("attribution.jsonl/in_the_way", "");
    StartAnalytics();
    // With a limit of 200 bytes, the current file ends up holding only the tenth event and the
    // rotated one only the ninth. The \xFF byte is not valid UTF-8 and must not stop the writing.
    for (int coins = 1; coins <= 10; ++coins)
        Tracker().LogVirtualCurrencyEarn("coin", coins, "not \xFF text", 1);

    EXPECT_THAT(AnalyticsJournal().Params("earn_virtual_currency"), ElementsAre(HasSubstr("value:10,")));
    EXPECT_THAT(JournalReader(m_data->Read("analytics.jsonl.1")).Params("earn_virtual_currency"),
                ElementsAre(HasSubstr("value:9,")));
}

TEST_F(Tracking, ADeepLinkReportsWhatStandsBetweenItsQuestionMarks)
{
    m_options.DeepLink = "tunefurs://open?shop?ignored";
    Install();
    StartAnalytics();
    const auto& links = ZKDeeplinkManager::Instance();
    EXPECT_TRUE(links.IsProcessed());
    // A link without a question mark changes nothing: the features stay as they were and no event
    // is sent. The one after it has a question mark with nothing behind it, and is reported with
    // an empty id.
    Use<Device>().DeepLinkActivated("tunefurs://plain");
    EXPECT_EQ(links.DeepLinkFeatures(), "shop");
    Use<Device>().DeepLinkActivated("tunefurs://open?");

    // A long one is cut to its first hundred characters, none of them split.
    std::string accents;
    // Each accented letter takes two bytes in UTF-8, so the hundred characters reported are the
    // first 200 of 300 bytes. The manager itself keeps the full text.
    for (int i = 0; i < 150; ++i)
        accents += "\u00e9";
    Use<Device>().DeepLinkActivated("tunefurs://open?" + std::string(100'000, 'x'));
    Use<Device>().DeepLinkActivated("tunefurs://open?" + accents);
    EXPECT_THAT(AnalyticsJournal().Params("deeplink_open"),
                ElementsAre("{id:'shop'}", "{id:''}", "{id:'" + std::string(100, 'x') + "'}",
                            "{id:'" + accents.substr(0, 200) + "'}"));
    EXPECT_EQ(links.DeepLinkFeatures().size(), accents.size());
}

TEST_F(Tracking, ADeepLinkOfAnyBytesIsReportedShort)
{
    Install();
    StartAnalytics();
    // The result is not needed; the call makes sure that the manager exists before links arrive.
    ZKDeeplinkManager::Instance();
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    // Each byte that starts no well-formed sequence counts as one character, which the journal writes as U+FFFD.
    const std::string links[] = {
        repeated("\x80", 100'000),            // stray continuation bytes
        "\u00e9" + repeated("\xBF", 50'000),  // a good start, then strays
        repeated("\xFF", 100'000),            // bytes that start nothing
        repeated("\xE2\x82", 30'000),         // sequences cut short
        repeated("\xED\xA0\x80", 30'000),     // surrogates
        repeated("\xC0\xAF", 30'000),         // overlong forms
        repeated("\xF4\x90\x80\x80", 30'000), // beyond U+10FFFF
    };
    for (const std::string& link : links)
        Use<Device>().DeepLinkActivated("tunefurs://open?" + link);

    const std::vector<std::string> reported = AnalyticsJournal().Params("deeplink_open");
    ASSERT_EQ(reported.size(), std::size(links));
    const std::string replacement = "\uFFFD";
    EXPECT_EQ(reported[0], "{id:'" + repeated(replacement, 100) + "'}");
    EXPECT_EQ(reported[1], "{id:'\u00e9" + repeated(replacement, 99) + "'}");
    // U+FFFD takes three bytes, so the limit is 7 for the empty form plus 100 times 3, or 307
    // bytes, however long the link was.
    for (const std::string& params : reported)
        EXPECT_LE(params.size(), std::string_view("{id:''}").size() + 100 * replacement.size());
}
} // namespace
