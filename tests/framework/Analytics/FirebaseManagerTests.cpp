#include "engine/Storage/Settings.h"
#include "framework/Analytics/FirebaseManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Manager/GameManager.h"
#include "services/RemoteConfig/RemoteConfig.h"
#include "tests/Support/ManagersTest.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

using namespace Zendrik;
using testing::ElementsAre;

namespace
{
class RemoteConfiguration : public ManagersTest
{
protected:
    static RemoteConfigDataModel& Remote() { return GameManager::Instance().RemoteConfigData(); }

    static void Fetch()
    {
        FirebaseManager::Instance().Initialize();
        RunSeconds(0.5);
    }
};

struct Announcements final : Component
{
    void Awake() override
    {
        RegisterListener(*this, ZKEventID::FirebaseInitSuccess, &Announcements::OnReady);
        RegisterListener(*this, ZKEventID::FirebaseLoadRemoteCompleted, &Announcements::OnLoaded);
    }
    void OnReady() { Heard += "ready;"; }
    void OnLoaded() { Heard += "loaded;"; }

    std::string Heard;
};

TEST_F(RemoteConfiguration, EachWayOfStartingEndsInItsOwnState)
{
    const struct
    {
        const char* Analytics;
        bool IsOffline;
        bool IsReady;
        bool IsCompleted;
        const char* Heard;
    } cases[] = {
        {"{}", false, true, true, "ready;loaded;"},
        {"{}", true, false, true, "loaded;"},
        {R"({"IsAvailable": false})", false, false, false, "loaded;"},
        {R"({"FailsFetch": true})", false, true, false, "ready;"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(&test - cases);
        m_options.IsOffline = test.IsOffline;
        Install(R"({"RemoteConfig": {"RateMinStar": "1"}, "Analytics": )" + std::string(test.Analytics) + "}");
        const auto& announcements = Scene().Add<Announcements>();
        TrackingManager::Instance().LogEvent("early");
        Fetch();
        Fetch();

        EXPECT_EQ(FirebaseManager::IsInitSuccess, test.IsReady);
        EXPECT_EQ(FirebaseManager::Instance().IsLoadRemoteCompleted, test.IsCompleted);
        EXPECT_EQ(announcements.Heard, test.Heard);
        EXPECT_EQ(AnalyticsJournal().Count("early"), test.IsReady ? 1 : 0);
        EXPECT_EQ(Remote().RateMinStar, test.IsReady && test.IsCompleted ? 1 : 3);
    }
}

TEST_F(RemoteConfiguration, AValueThatCannotBeReadLeavesOnlyItsOwnField)
{
    Install(R"({"RemoteConfig": {
        "RewardedCanSkip": "YES", "SongUseRegion": "maybe", "SongUseCountry": "",
        "RateMinStar": "1.7", "RateMaxCountShow": "4294967301", "NewMove": "", "SongIndex": "-2",
        "PlayerSpeed2": "1.1", "RewardedTimeShow": "nan", "InterstitialTimeShow": "5 s", "URLGame": "text",
        "RangeAddToPlayerPos": "-1e39", "PlayerSpeedAccelerate": "1e39"}})");
    Fetch();
    EXPECT_TRUE(Remote().RewardedCanSkip);
    EXPECT_TRUE(Remote().SongUseRegion);
    EXPECT_FALSE(Remote().SongUseCountry);
    EXPECT_EQ(Remote().RateMinStar, 3);
    EXPECT_EQ(Remote().RateMaxCountShow, 5);
    EXPECT_EQ(Remote().NewMove, 1);
    EXPECT_EQ(Remote().SongIndex, -2);
    EXPECT_EQ(Remote().PlayerSpeed2, 1.1f);
    EXPECT_EQ(Remote().RewardedTimeShow, 15);
    EXPECT_EQ(Remote().InterstitialTimeShow, 30);
    EXPECT_EQ(Remote().URLGame, "text");
    EXPECT_EQ(Remote().RangeAddToPlayerPos, 0.8f);
    EXPECT_EQ(Remote().PlayerSpeedAccelerate, 1.68f);
}

TEST_F(RemoteConfiguration, ADocumentAtAnAddressIsTakenWholeOrNotAtAll)
{
    const TemporaryFolder server;
    server.Write("sparse.json", R"({"SongIndex": "4"})");
    server.Write("broken.json", R"({"SongIndex": "4", )");
    for (const std::string name : {"sparse.json", "broken.json", "missing.json"})
    {
        SCOPED_TRACE(name);
        Install(R"({"Analytics": {"RemoteConfigURL": "file://)" + server / name + R"("}})");
        Remote().URLGame = "before";
        Fetch();

        // A key that the document lacks reads as empty, which is a text and a boolean but no number.
        const bool isTaken = name == "sparse.json";
        EXPECT_EQ(FirebaseManager::Instance().IsLoadRemoteCompleted, isTaken);
        EXPECT_EQ(Remote().SongIndex, isTaken ? 4 : 0);
        EXPECT_EQ(Remote().URLGame, isTaken ? "" : "before");
        EXPECT_EQ(Remote().SongUseRegion, !isTaken);
        EXPECT_EQ(Remote().RateMinStar, 3);
    }
}

TEST_F(RemoteConfiguration, TheDocumentThatShipsHoldsEveryKey)
{
    Install();
    const auto document = Use<Settings>().Section<std::map<std::string, std::string>>("RemoteConfig");
    boost::mp11::mp_for_each<boost::describe::describe_members<RemoteConfigDataModel, boost::describe::mod_public>>(
        [&](auto key) { EXPECT_TRUE(document.contains(key.name)) << key.name; });
}

TEST_F(RemoteConfiguration, UserPropertiesWaitTenSecondsForTheService)
{
    for (const double answerSeconds : {4.5, 10.5})
    {
        Install(R"({"Analytics": {"AnswerSeconds": )" + std::to_string(answerSeconds) + "}}");
        TrackingManager::Instance().SetUserProperty({"level", "2", "odd"});
        RunSeconds(4.8);
        EXPECT_EQ(AnalyticsJournal().Count("user_property"), 0);
        RunSeconds(8);
        EXPECT_EQ(AnalyticsJournal().Count("user_property"), answerSeconds < 10 ? 1 : 0);
    }
}
} // namespace
