/*
 * Checks which song catalogue the game uses when the packaged, the saved and the published one
 * differ, and which file name it asks for. A temporary folder reached by a file URL stands for the
 * server, and the version of the catalogue in use, 1 for the packaged and 2 for the published,
 * tells where it came from. Launches within a test share the data folder, so what one saves the
 * next may find.
 */
#include "engine/Core/Device.h"
#include "engine/Net/Url.h"
#include "engine/Storage/Json.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "tests/Support/ManagersJourney.h"

#include <filesystem>

using namespace Zendrik;

namespace
{
constexpr int PACKAGED = 1; // the version of the packaged catalogue

class CatalogueJourney : public ManagersJourney
{
protected:
    // Announces version 2, newer than the packaged 1, though the catalogue itself is not there
    // until `Publish` writes it.
    CatalogueJourney() { m_server.Write("GameConfigVersion.json", R"({"Version": 2, "VersionSongServes": 2})"); }

    void Publish(int minVersionSupport = 0)
    {
        ListSongServersConfig catalogue = Catalogue(40, 3);
        catalogue.Version = 2;
        catalogue.MinVersionSupport = minVersionSupport;
        m_server.Write("ListSongServers.json", ToJson(catalogue));
    }

    // The version of the catalogue in use once the server has had time to answer.
    int LaunchAndAskTheServer()
    {
        Boot(R"({"ZKGameConfig": {"URLStorages": [")" + FileUrl(m_server.Path()) + R"("]}})");
        Game().Step(0.3);
        return Manager().ListSong.Version;
    }

    // With no address to ask, the catalogue can come only from the data folder or the package.
    int LaunchWithoutAServer()
    {
        Boot(R"({"ZKGameConfig": {"URLStorages": []}})");
        return Manager().ListSong.Version;
    }

    TemporaryFolder m_server;
};

TEST_F(CatalogueJourney, ANewerCatalogueIsTakenUpAtOnceAndKept)
{
    Publish();
    EXPECT_EQ(LaunchAndAskTheServer(), 2);
    EXPECT_EQ(LaunchWithoutAServer(), 2);
    EXPECT_EQ(Manager().Music_GetListSong().size(), 40u);

    // Cut off in the middle of its list, the saved file cannot be read, and the launch falls back
    // on the packaged catalogue.
    ZKGameConfig::SaveSetting().Save("ListSongServers.json", "{\"ListSong\": [");
    EXPECT_EQ(LaunchWithoutAServer(), PACKAGED);
}

// None of the bad answers may be noted as version 2 taken up, or the launches after them would
// stop asking. The last launch proves this by getting the good catalogue.
TEST_F(CatalogueJourney, ACatalogueThatCannotBeUsedIsAskedForAgainAtTheNextLaunch)
{
    EXPECT_EQ(LaunchAndAskTheServer(), PACKAGED) << "missing";
    for (const char* body : {"<html>", R"({"error": "try later"})", R"({"Version": 2, "ListSong": [null]})"})
    {
        m_server.Write("ListSongServers.json", body);
        EXPECT_EQ(LaunchAndAskTheServer(), PACKAGED) << body;
    }
    Publish(99);
    EXPECT_EQ(LaunchAndAskTheServer(), PACKAGED) << "for a newer build";

    Publish();
    const std::string obstacle = m_data / "ListSongServers.json";
    // A folder of the same name stands where the file should go, so saving fails although the
    // download is good.
    std::filesystem::create_directory(obstacle);
    EXPECT_EQ(LaunchAndAskTheServer(), PACKAGED) << "cannot be saved";
    std::filesystem::remove(obstacle);
    EXPECT_EQ(LaunchAndAskTheServer(), 2);
}

TEST_F(CatalogueJourney, ASavedCatalogueGivesWayToAPackageThatIsAsNew)
{
    Publish();
    ASSERT_EQ(LaunchAndAskTheServer(), 2);
    // The saved catalogue still says 2, but the saved version file now says 1, no newer than the
    // package, and that decides.
    ZKGameConfig::SaveSetting().Save("GameConfigVersion.json", R"({"Version": 1})");
    EXPECT_EQ(LaunchWithoutAServer(), PACKAGED);
}

TEST_F(CatalogueJourney, TheSongBeingPlayedOutlivesItsCatalogue)
{
    ASSERT_EQ(LaunchAndAskTheServer(), PACKAGED);
    ASSERT_TRUE(Game().Play(2));
    Publish();
    // Replaces the catalogue while song 2 is being played. A lookup by ID gives the new entry,
    // while the current song keeps the one it was started with.
    Manager().DownloadGameDataVersion();
    ASSERT_TRUE(Reaches("MainGame"));
    EXPECT_EQ(Manager().GetSongData(2)->Name, "Song2");
    EXPECT_EQ(Manager().CurrentSong->Name, "Jingle Bells");
    EXPECT_EQ(Manager().GetSongNextSong()->ID, 3);
}

// An index goes first, then the country, then the region. US is listed both as a country and under
// Asia: English gives Songs_US, Songs_Asia once countries are off, and plain Songs with regions
// off too.
TEST_F(CatalogueJourney, TheFileIsNamedAfterTheIndexTheCountryOrTheRegion)
{
    const struct
    {
        const char* Language;
        const char* Remote;
        const char* Expected;
    } cases[] = {{"en", "{}", "Songs_US"},
                 {"hi", "{}", "Songs_US"},
                 {"vi", "{}", "Songs_Asia"},
                 {"cs", "{}", "Songs_Asia"},
                 {"zh-Hant", "{}", "Songs_Asia"},
                 {"fr", "{}", "Songs"},
                 {"de", "{}", "Songs"},
                 {"en", R"({"SongIndex": 2})", "Songs_2"},
                 {"en", R"({"SongUseCountry": false})", "Songs_Asia"},
                 {"en", R"({"SongUseCountry": false, "SongUseRegion": false})", "Songs"}};
    Boot();
    for (const auto& test : cases)
    {
        RemoteConfigDataModel remote = *FromJson<RemoteConfigDataModel>(test.Remote);
        // The lists are JSON inside a text. The region that holds DE has an ID with a path in it,
        // which must not end up in a file name, so German gets plain Songs.
        remote.LocalizeSupport = R"({"ListCountry": ["US"], "ListRegion": [
            {"ID": "Asia", "ListCountry": ["VN", "HK", "CN", "US"]}, {"ID": "/../user_data", "ListCountry": ["DE"]}]})";
        Manager().UpdateNewRemoteconfig(remote, false);
        Use<Device>().SystemLanguage = test.Language;
        EXPECT_EQ(Manager().GetFileNameChangeByConfig("Songs"), test.Expected) << test.Language << test.Remote;
    }
    // Some phones still give the codes that Hebrew and Indonesian had before.
    for (const auto& [language, country] : {std::pair{"he", "IL"}, {"iw", "IL"}, {"id", "ID"}, {"in", "ID"}})
    {
        Use<Device>().SystemLanguage = language;
        EXPECT_EQ(Manager().GetCountryCode(), country) << language;
    }

    Boot(R"({"Phone": {"NetworkCountry": "vn"}, "ZKGameConfig": {"MusicGameConfig": {"PrefixGameDataURL": "XY"}}})");
    // The network's country is given in small letters and comes back in capitals.
    EXPECT_EQ(Manager().GetCountryCode(), "VN");
    EXPECT_EQ(Manager().GetFileNameChangeByConfig("Songs"), "XY_Songs");
    EXPECT_EQ(Manager().ListSong.Version, PACKAGED);
}
} // namespace
