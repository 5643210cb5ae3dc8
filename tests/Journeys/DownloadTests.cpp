#include "engine/Storage/Resources.h"
#include "framework/Manager/GameManager.h"
#include "framework/Sound/SoundManager.h"
#include "tests/Support/PlayerJourney.h"
#include "tests/Support/TestServer.h"

#include <gmock/gmock.h>

using namespace Zendrik;
using Fault = TestServer::Fault;
using testing::AssertionResult;

class DownloadJourney : public PlayerJourney
{
protected:
    static constexpr int PACKAGED = 2;
    static constexpr int ON_SERVER = 4;
    static constexpr auto AUDIO = "Music/Twinkle.ogg";

    // `before` is a list of addresses to try first, each followed by a comma.
    std::string Served(const std::string& before = "") const
    {
        return R"({"ZKGameConfig": {"URLStorages": [)" + before + '"' + m_server.Url() + R"("]}})";
    }

    AssertionResult Loads(int songID)
    {
        return Game().Play(songID) && Reaches("LoadingScene") ? IsAboutToPlay(songID) : testing::AssertionFailure();
    }

    AssertionResult ShowsFailure() { return Offers("OnButtonReload", 30); }

    int TimesFetched(const std::string& file) const { return std::ranges::count(m_server.Requests(), "/" + file); }

    TestServer m_server{Resources().StorageFolder()};
};

TEST_F(DownloadJourney, ASongComesFromThePackageTheServerAndThenTheCacheWhileOffline)
{
    ASSERT_TRUE(LaunchAs(ReturningPlayer(), Served()));
    ASSERT_TRUE(Loads(PACKAGED));
    EXPECT_EQ(TimesFetched("Music/JingleBells.ogg"), 0);
    ASSERT_TRUE(Loads(ON_SERVER));
    EXPECT_TRUE(m_data.Read(AUDIO) == *ReadWholeFile(Resources().StorageFolder() + "/" + AUDIO));

    m_options.IsOffline = true;
    ASSERT_TRUE(Relaunch(Served()));
    ASSERT_TRUE(Game().Play(ON_SERVER + 1));
    ASSERT_TRUE(ShowsFailure());
    ASSERT_TRUE(Press("OnButtonBack"));
    ASSERT_TRUE(Reaches("MenuHome"));
    ASSERT_TRUE(Loads(ON_SERVER));
    EXPECT_EQ(TimesFetched(AUDIO), 1);
}

TEST_F(DownloadJourney, TheAudioComesFromTheSecondAddressWhenTheFirstHangsUp)
{
    TestServer first(Resources().StorageFolder());
    first.Set(".ogg", Fault::Cut);
    ASSERT_TRUE(LaunchAs(ReturningPlayer(), Served('"' + first.Url() + "\",")));
    ASSERT_TRUE(Loads(ON_SERVER));
    EXPECT_THAT(m_server.Requests(), testing::ElementsAre("/Music/Twinkle.ogg"));
}

TEST_F(DownloadJourney, EveryFaultEndsOnTheFailurePanelFromWhichReloadRecovers)
{
    ASSERT_TRUE(LaunchAs(ReturningPlayer(), Served()));
    const std::pair<const char*, Fault> cases[] = {{".ogg", Fault::NotFound},  {".ogg", Fault::Cut},
                                                   {".ogg", Fault::Garbage},   {".ogg", Fault::Stall},
                                                   {".json", Fault::NotFound}, {".json", Fault::Garbage}};
    for (int songID = ON_SERVER; const auto& [extension, fault] : cases)
    {
        SCOPED_TRACE(songID);
        m_server.Set(extension, fault);
        ASSERT_TRUE(Game().Play(songID));
        ASSERT_TRUE(ShowsFailure());
        EXPECT_FALSE(m_data.Has("Music/" + GameManager::Instance().CurrentSong->SongNameDownload + extension));

        m_server.Set(extension, Fault::None);
        ASSERT_TRUE(Press("OnButtonReload"));
        ASSERT_TRUE(IsAboutToPlay(songID++));
    }
}

TEST_F(DownloadJourney, AStalledDownloadCanBeCancelledAndLeft)
{
    m_server.Set(".ogg", Fault::Stall);
    ASSERT_TRUE(LaunchAs(ReturningPlayer(), Served()));
    ASSERT_TRUE(Game().Play(ON_SERVER));
    ASSERT_TRUE(RunUntil([] { return SoundManager::Instance().CurrentDownloadProcess > 0.49f; }));
    ASSERT_TRUE(Press("OnButtonCancelDownload"));
    ASSERT_TRUE(Offers("OnButtonBack", 2));
    ASSERT_TRUE(Press("OnButtonBack"));
    ASSERT_TRUE(Reaches("MenuHome"));
    EXPECT_FALSE(m_data.Has(AUDIO));
}
