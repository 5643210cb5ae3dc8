/*
 * Downloads one file through a list of addresses and checks the outcome told to the caller, the
 * saved bytes, the requests the server saw and the analytics events. Download() starts the
 * transfer and runs frames until an outcome arrives. The server, the device's network state and
 * the data folder are set up to make each kind of failure happen.
 */
#include "engine/Core/Device.h"
#include "framework/Analytics/FirebaseManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/Storage/StorageManager.h"
#include "tests/Support/ManagersTest.h"
#include "tests/Support/TestServer.h"

using namespace Zendrik;
using Fault = TestServer::Fault;
using testing::ElementsAre;

class StorageManagerTest : public ManagersTest
{
protected:
    void SetUp() override
    {
        Install();
        m_served.Write("Music/a.ogg", "purr");
        // The same file with other content, so the saved bytes tell which address delivered it.
        m_served.Write("firebasestorage/Music/a.ogg", "meow");
        // Both are started before the first download, as the tests count the events that downloads
        // report.
        TrackingManager::Instance();
        FirebaseManager::Instance().Initialize();
        RunSeconds(1);
    }

    // Every outcome that the caller is told.
    std::string Download(const std::vector<std::string>& urls, bool mayFallBack = true, bool isEncrypted = false)
    {
        std::string told;
        StorageManager::Instance().SetupURLBackup(urls);
        StorageManager::Instance().DownloadFile(
            "Music/a.ogg", isEncrypted, [&] { told += "saved"; }, [&] { told += "failed"; }, m_onProgress, mayFallBack);
        while (told.empty())
            RunSeconds(FRAME);
        // Runs on a little after the first outcome. A second one would be appended to the string
        // and fail the comparison.
        RunSeconds(0.2);
        return told;
    }

    TemporaryFolder m_served;
    TestServer m_server{m_served.Path()};
    std::function<void(float)> m_onProgress;
};

TEST_F(StorageManagerTest, OnlyAnAddressThatCannotBeReachedGivesWayToTheNext)
{
    const std::string dead = TestServer::DEAD_URL, hosted = m_server.Url() + "/firebasestorage";
    // In turn: no fallback allowed, a server that answers but lacks the file, no address within
    // reach, and no address at all. In the second case the next address has the file but is not
    // asked, because the first one did answer.
    EXPECT_EQ(Download({dead, m_server.Url()}, false), "failed");
    EXPECT_EQ(Download({m_server.Url() + "/empty", m_server.Url()}), "failed");
    EXPECT_EQ(Download({dead, dead}), "failed");
    EXPECT_EQ(Download({}), "failed");
    EXPECT_FALSE(m_data->Has("Music/a.ogg"));

    EXPECT_EQ(Download({dead + "/firebasestorage", hosted}), "saved");
    EXPECT_EQ(m_data->Read("Music/a.ogg"), "meow");
    // Firebase Storage takes the whole path as one escaped segment, so "/" becomes %2F, and
    // alt=media asks for the content.
    EXPECT_THAT(m_server.Requests(), ElementsAre("/empty/Music/a.ogg", "/firebasestorage/Music%2Fa.ogg?alt=media"));
    // Only the two lists that begin with a dead address and allow a fallback got as far as a
    // second address.
    EXPECT_EQ(AnalyticsJournal().Count("download_file_backup_url_start"), 2);
    EXPECT_THAT(AnalyticsJournal().Params("download_file_backup_url_success"), ElementsAre("{id:'" + hosted + "'}"));
}

TEST_F(StorageManagerTest, NoNetworkAndAFailedSaveAreFailures)
{
    Use<Device>().IsInternetReachable = false;
    EXPECT_EQ(Download({m_server.Url()}), "failed");
    EXPECT_TRUE(m_server.Requests().empty());

    Use<Device>().IsInternetReachable = true;
    // A folder now stands where the file should go, so the transfer succeeds and the saving fails.
    m_data->Write("Music/a.ogg/in the way", "");
    EXPECT_EQ(Download({m_server.Url()}), "failed");
    EXPECT_EQ(AnalyticsJournal().Count("download_file_no_network"), 1);
    EXPECT_EQ(AnalyticsJournal().Count("download_file_failed"), 1);
}

TEST_F(StorageManagerTest, ACancelEndsTheRunningDownloadAndNotTheNext)
{
    m_server.Set(".ogg", Fault::Stall);
    // Cancels from within the running transfer. The caller is told of one failure, and the second
    // address is not tried.
    m_onProgress = [](float) { StorageManager::Instance().CancelDownloadFile(); };
    EXPECT_EQ(Download({m_server.Url(), m_server.Url()}), "failed");
    EXPECT_THAT(AnalyticsJournal().Params("download_file_cancel"), ElementsAre("{id:'Music/a.ogg'}"));

    m_server.Set(".ogg", Fault::None);
    m_onProgress = [](float) {};
    // Nothing is running here, so this cancel must leave no mark that would stop the next
    // download.
    StorageManager::Instance().CancelDownloadFile();
    EXPECT_EQ(Download({m_server.Url()}, true, true), "saved");
    // The file was saved encrypted, so it is read through SaveSettings, which gives back the plain
    // content.
    EXPECT_EQ(SaveSettings().Load("Music/a.ogg").ValueOr(""), "purr");
}
