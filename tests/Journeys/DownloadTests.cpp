/*
 * Loads songs from the package, from local test servers and from the cache, and checks what the
 * player sees and what stays on disk when a download goes wrong. Each test launches the game with
 * a list of server addresses in its settings, starts a song and waits until it is about to play or
 * the failure panel offers a reload. The servers can be given a fault per file extension and keep
 * a list of requests, which shows where a file came from and how often it was fetched. Files that
 * failed or were refused must not remain in the cache, or later tries would use them.
 */
#include "engine/Storage/Json.h"
#include "engine/Storage/Resources.h"
#include "engine/UI/Text.h"
#include "framework/Manager/GameManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIPopUpNotification.h"
#include "tests/Support/ClickTrack.h"
#include "tests/Support/PlayerJourney.h"
#include "tests/Support/TestChart.h"
#include "tests/Support/TestServer.h"

#include <gmock/gmock.h>

using namespace Zendrik;
using Fault = TestServer::Fault;
using testing::AssertionResult;

class DownloadJourney : public PlayerJourney
{
protected:
    // These are song IDs. The ones from ON_SERVER upwards are not in the package and have to be
    // downloaded.
    static constexpr int PACKAGED = 2;
    static constexpr int ON_SERVER = 4;
    static constexpr auto AUDIO = "Music/Twinkle.ogg";
    static constexpr auto CHART = "Music/Twinkle.json";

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

    static std::string Stored(const std::string& file)
    {
        // The file must exist, since the result of the read is dereferenced unchecked.
        return *ReadWholeFile(Resources().StorageFolder() + "/" + file);
    }

    int TimesFetched(const std::string& file) const { return TimesFetched(m_server, file); }
    static int TimesFetched(const TestServer& server, const std::string& file)
    {
        // The whole path has to match, so a song's chart and audio are counted apart.
        return std::ranges::count(server.Requests(), "/" + file);
    }

    // It serves the same folder that Stored reads, so a downloaded file can be compared with its
    // source byte for byte.
    TestServer m_server{Resources().StorageFolder()};
};

TEST_F(DownloadJourney, ASongComesFromThePackageTheServerAndThenTheCacheWhileOffline)
{
    ASSERT_TRUE(LaunchAs(ReturningPlayer(), Served()));
    ASSERT_TRUE(Loads(PACKAGED));
    EXPECT_EQ(TimesFetched("Music/JingleBells.ogg"), 0);
    ASSERT_TRUE(Loads(ON_SERVER));
    EXPECT_TRUE(m_data.Read(AUDIO) == Stored(AUDIO));

    m_options.IsOffline = true;
    ASSERT_TRUE(Relaunch(Served()));
    // This song was never fetched, so being offline must end in the failure panel, while the one
    // fetched before still loads below.
    ASSERT_TRUE(Game().Play(ON_SERVER + 1));
    ASSERT_TRUE(ShowsFailure());
    ASSERT_TRUE(Press("OnButtonBack"));
    ASSERT_TRUE(Reaches("MenuHome"));
    ASSERT_TRUE(Loads(ON_SERVER));
    // The one request is from before the relaunch, so the second load took the audio from the
    // cache.
    EXPECT_EQ(TimesFetched(AUDIO), 1);
}

TEST_F(DownloadJourney, TheAudioComesFromTheSecondAddressWhenTheFirstHangsUp)
{
    TestServer first(Resources().StorageFolder());
    // Only the audio is cut, and the chart still comes from this first address. That is why the
    // other server must see a single request.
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
    // The ID moves on at the end of each round, so the six cases use songs 4 to 9 and none finds
    // its files already in the cache.
    for (int songID = ON_SERVER; const auto& [extension, fault] : cases)
    {
        SCOPED_TRACE(songID);
        m_server.Set(extension, fault);
        ASSERT_TRUE(Game().Play(songID));
        ASSERT_TRUE(ShowsFailure());
        EXPECT_FALSE(m_data.Has("Music/" + GameManager::Instance().CurrentSong->SongNameDownload + extension));

        // Cleared before the reload, which would fail again otherwise, and so that the next case
        // meets only its own fault.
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
    // Waiting for nearly half the progress makes sure that the cancel comes in the middle of a
    // download.
    ASSERT_TRUE(RunUntil([] { return SoundManager::Instance().CurrentDownloadProcess > 0.49f; }));
    ASSERT_TRUE(Press("OnButtonCancelDownload"));
    ASSERT_TRUE(Offers("OnButtonBack", 2));
    ASSERT_TRUE(Press("OnButtonBack"));
    ASSERT_TRUE(Reaches("MenuHome"));
    EXPECT_FALSE(m_data.Has(AUDIO));
}

// Either half of a song may be the damaged one: a chart whose notes come after the end of the song's 78 s of audio,
// which would be played in silence, or the song's audio cut short under its chart. Both are dropped, and a later try
// fetches them again.
TEST_F(DownloadJourney, ASongWhoseNotesOutlastItsAudioIsRefusedAsDamagedAndFetchedAgain)
{
    TestChart late;
    late.Straight(20);
    // Start and end move together, so the notes keep their lengths and spacing and only their
    // place in time is wrong.
    for (EventNoteData& note : late.eventList)
    {
        note.StartTime += 3000;
        note.EndTime += 3000;
    }
    // Each case pairs one damaged half with the real other half, so a refusal can come only from
    // the two not fitting together.
    const struct
    {
        const char* Name;
        std::string Chart, Audio;
    } damaged[] = {
        {"twenty notes from 3,000 s", ToJson<SongMusicDataModel>(late), Stored(AUDIO)},
        {"ten seconds of audio", Stored(CHART), EncodeClickTrack({9.5f})},
    };
    // A folder of its own lets the test swap the served files between tries without touching the
    // shared ones.
    TemporaryFolder served;
    const TestServer server(served.Path());
    UserDataModel profile = ReturningPlayer();
    profile.Coin = 250;
    profile.ListSongOwned = {ON_SERVER, ON_SERVER + 1};
    ASSERT_TRUE(LaunchAs(profile, R"({"ZKGameConfig": {"URLStorages": [")" + server.Url() + R"("]}})"));
    // The whole profile is kept as text, so a refused song that changed anything in it, such as
    // the coins, would be noticed.
    const std::string saved = ToJson(UserData());

    for (const auto& [name, chart, audio] : damaged)
    {
        SCOPED_TRACE(name);
        served.Write(CHART, chart);
        served.Write(AUDIO, audio);
        ASSERT_TRUE(Press("OnButtonPlay", ON_SERVER));
        ASSERT_TRUE(Shows("UI_PopUp_Notification", 30));
        EXPECT_EQ(Use<Scenes>().Find<UIPopUpNotification>()->m_txtTitle->Value, "Oops!");
        EXPECT_FALSE(FindButton("OnButtonStartGame"));
        EXPECT_FALSE(m_data.Has(CHART));
        EXPECT_FALSE(m_data.Has(AUDIO));
        ASSERT_TRUE(Press("OnButtonClosePopUp"));
        ASSERT_TRUE(Reaches("MenuHome"));
        EXPECT_EQ(ToJson(UserData()), saved);
    }

    served.Write(CHART, Stored(CHART));
    served.Write(AUDIO, Stored(AUDIO));
    ASSERT_TRUE(Press("OnButtonPlay", ON_SERVER));
    ASSERT_TRUE(IsAboutToPlay(ON_SERVER));
    // Two damaged rounds and the good one make three. A file left in the cache by a refusal would
    // make it fewer.
    EXPECT_EQ(TimesFetched(server, AUDIO), 3);
    EXPECT_EQ(TimesFetched(server, CHART), 3);
}
