/*
 * Starts the analytics service under different settings and checks which remote values reach the
 * game's data model. The usual path is Install to write the settings, Fetch to start the service
 * and let half a second pass, then comparisons with the model's fields. Values are offered either
 * in the RemoteConfig section of the settings or as a document in a temporary folder, reached
 * through a file address. A field whose value can't be used keeps what it held, so many of the
 * expected numbers are the model's defaults.
 */
#include "engine/Storage/Settings.h"
#include "framework/Analytics/FirebaseManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Manager/GameManager.h"
#include "services/RemoteConfig/RemoteConfig.h"
#include "tests/Support/ManagersTest.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <sstream>

using namespace Zendrik;
using testing::ElementsAre;

namespace
{
class RemoteConfiguration : public ManagersTest
{
protected:
    static RemoteConfigDataModel& Remote() { return GameManager::Instance().RemoteConfigData(); }

    // The answer arrives while simulated time runs, so expectations may follow at once. A test
    // that delays the answer further has to advance the time itself.
    static void Fetch()
    {
        FirebaseManager::Instance().Initialize();
        RunSeconds(0.5);
    }
};

// Writes down both announcements in order of arrival, so one string comparison catches a missing,
// repeated or swapped one. It has to be in the scene before Fetch, since it registers its
// listeners in Awake.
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
    // Ready and completed are independent. Offline, the load counts as completed though the
    // service is not ready, and RateMinStar stays at 3; a failed fetch leaves the service ready
    // with nothing loaded. An unavailable service still announces loaded, so that event alone does
    // not prove that values arrived.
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
        // A second start must add nothing: Heard would otherwise repeat its words.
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
    // Whole numbers end up in 32 bits: 4294967301 is 2^32 + 5, so the field gets 5. "5 s" is
    // refused because the text must be a number to its end, and 1e39 because it exceeds the
    // largest float, about 3.4e38. Empty text is no number, yet as a boolean it reads as false.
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

// The service hands every value to the game as text, whatever type its console gave it: a number as it is written, and
// true or false as that word. Any other kind of value is passed over, as if its key were absent, and named once.
TEST_F(RemoteConfiguration, ANumberOrASwitchIsTakenAsItsTextAndOnlyAnotherKindIsPassedOver)
{
    // 12345678901234567 is odd and above 2^53, so a detour through a double would make it end in
    // 568 and leave 1567312776 in FirstTimeCoin instead of 1567312775. The key nested inside
    // RateMaxCountShow must not be mistaken for the outer one, whose field stays at 1.
    const std::string document = R"({
        "NewMove": 0, "InterstitialFirstTimeShow": "100000", "SongIndex": -2, "PlayerSpeed2": 0.0001,
        "RangeAddToPlayerPos": 1e-1, "InterstitialTimeShow": 1E+2, "VersionCamera": 1e5, "CustomDuration": 45.0,
        "FirstTimeCoin": 12345678901234567, "URLStorages": 12345678901234567, "URLGame": 1e5, "URLMoreGame": -1.50E+2,
        "RewardedCanSkip": true, "SongUseRegion": false, "URLPolicy": true,
        "RateMinStar": null, "MusicTimeLatency": {}, "RateMaxCountShow": {"RateMaxCountShow": "2"},
        "WUpdateNewGame": ["text"], "IsFirstUserShowInterstitial": [true]})";
    const TemporaryFolder server;
    server.Write("remote.json", document);
    for (const bool isFetched : {false, true})
    {
        SCOPED_TRACE(isFetched ? "fetched" : "in the settings");
        Install(isFetched ? R"({"Analytics": {"RemoteConfigURL": "file://)" + server / "remote.json" + R"("}})"
                          : R"({"RemoteConfig": )" + document + "}");
        testing::internal::CaptureStderr();
        Fetch();
        std::istringstream log(testing::internal::GetCapturedStderr());

        EXPECT_EQ(Remote().NewMove, 0);
        EXPECT_EQ(Remote().InterstitialFirstTimeShow, 100000);
        EXPECT_EQ(Remote().SongIndex, -2);
        EXPECT_EQ(Remote().PlayerSpeed2, 0.0001f);
        EXPECT_EQ(Remote().RangeAddToPlayerPos, 0.1f);
        EXPECT_EQ(Remote().InterstitialTimeShow, 100);
        // A real number is no whole number, however it is written, as its text would not be.
        EXPECT_EQ(Remote().VersionCamera, 0);
        EXPECT_EQ(Remote().CustomDuration, 30);
        // Digits beyond double precision are kept: the field has the low 32 bits of the number written.
        EXPECT_EQ(Remote().FirstTimeCoin, 1567312775);
        EXPECT_EQ(Remote().URLStorages, "12345678901234567");
        // The settings are merged before they are read, which writes a real number again in its shortest form.
        EXPECT_EQ(Remote().URLGame, isFetched ? "1e5" : "100000.0");
        EXPECT_EQ(Remote().URLMoreGame, isFetched ? "-1.50E+2" : "-150.0");
        EXPECT_TRUE(Remote().RewardedCanSkip);
        EXPECT_FALSE(Remote().SongUseRegion);
        EXPECT_EQ(Remote().URLPolicy, "true");

        EXPECT_EQ(Remote().RateMinStar, 3);
        EXPECT_EQ(Remote().MusicTimeLatency, 0);
        EXPECT_EQ(Remote().RateMaxCountShow, 1);
        EXPECT_EQ(Remote().WUpdateNewGame, "");
        EXPECT_FALSE(Remote().IsFirstUserShowInterstitial);

        // A null in the settings takes the key out of them, so only a fetched one is passed over.
        std::vector<std::string> passedOver;
        for (std::string line; std::getline(log, line);)
            if (line.find("passes over") != std::string::npos)
                passedOver.push_back(line);
        // This is an ASSERT because the lines below index the first entry. All unusable values
        // share one message: four of them from the settings, five when fetched.
        ASSERT_EQ(passedOver.size(), 1u);
        for (const std::string key :
             {"MusicTimeLatency", "RateMaxCountShow", "WUpdateNewGame", "IsFirstUserShowInterstitial"})
            EXPECT_THAT(passedOver[0], testing::HasSubstr(key));
        EXPECT_EQ(passedOver[0].find("RateMinStar") != std::string::npos, isFetched);
    }
}

TEST_F(RemoteConfiguration, ADocumentAtAnAddressIsTakenWholeOrNotAtAll)
{
    // Only the first is a complete JSON object: the second breaks off, the third is a list, the
    // fourth a bare string, and missing.json is not written at all.
    const TemporaryFolder server;
    server.Write("sparse.json", R"({"SongIndex": "4"})");
    server.Write("broken.json", R"({"SongIndex": "4", )");
    server.Write("list.json", R"([{"SongIndex": "4"}])");
    server.Write("text.json", R"("SongIndex")");
    for (const std::string name : {"sparse.json", "broken.json", "list.json", "text.json", "missing.json"})
    {
        SCOPED_TRACE(name);
        Install(R"({"Analytics": {"RemoteConfigURL": "file://)" + server / name + R"("}})");
        // This marker survives when a document is refused, and gives way to empty text when a
        // readable one lacks the key.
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
    // Walks the members that RemoteConfigDataModel describes to Boost, so a described public field
    // without a key of the same name in the shipped settings fails here. A field left out of the
    // description goes unchecked.
    boost::mp11::mp_for_each<boost::describe::describe_members<RemoteConfigDataModel, boost::describe::mod_public>>(
        [&](auto key) { EXPECT_TRUE(document.contains(key.name)) << key.name; });
}

TEST_F(RemoteConfiguration, UserPropertiesWaitTenSecondsForTheService)
{
    // One answer falls inside the ten seconds and one outside. At 4.8 seconds neither run has
    // written the property; at 12.8 both answers are due, but only the earlier one still finds it
    // waiting. The count of 1 also shows that the unpaired word makes no second property.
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
