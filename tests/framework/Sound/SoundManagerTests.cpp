/*
 * Loads songs from a local server, from the package and from the cache, and checks which events
 * are posted, which song ends up current and which files stay. A song consists of audio and a
 * chart, both kept under "Music/" in the data folder. Events are noted as single letters in
 * m_events, and Settle() runs frames until transfers end, then hands over the letters and clears
 * them. The last tests listen to previews and to the mixed output.
 */
#include "engine/Audio/Audio.h"
#include "engine/Net/Http.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/Resources.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Storage/StorageManager.h"
#include "tests/Support/ManagersTest.h"
#include "tests/Support/TestServer.h"

using namespace Zendrik;
using Fault = TestServer::Fault;

class SoundManagerTest : public ManagersTest, public Tracked
{
protected:
    // The server's songs are short effects, told apart by their lengths.
    void SetUp() override
    {
        Install();
        Serve("Slow", "SoundFX/handclap.ogg");
        Serve("Fast", "SoundFX/error_piano.ogg");
        Connect();
    }

    void Connect()
    {
        ProfileManager::Instance().UserData.IsMusicOn = true;
        StorageManager::Instance().SetupURLBackup({m_server.Url()});
        RegisterListener(*this, ZKEventID::LoadSongDownloadStart, &SoundManagerTest::Note<'D'>);
        RegisterListener(*this, ZKEventID::LoadSongMP3Success, &SoundManagerTest::Note<'A'>);
        RegisterListener(*this, ZKEventID::LoadSongSuccess, &SoundManagerTest::Note<'S'>);
        RegisterListener(*this, ZKEventID::LoadSongFailed, &SoundManagerTest::Note<'F'>);
    }

    void Serve(const std::string& name, const char* audio)
    {
        m_served.Write("Music/" + name + ".ogg", *Use<Resources>().ReadBytes(audio));
        m_served.Write("Music/" + name + ".json", Chart(name));
    }

    static std::string Chart(const std::string& name) { return R"({"SongName":")" + name + "\"}"; }
    static SongRef Song(int id, std::string name, bool isLocal = false)
    {
        return std::make_shared<SongDataModel>(SongDataModel{.ID = id, .SongNameDownload = name, .IsLocal = isLocal});
    }
    static SoundManager& Sound() { return SoundManager::Instance(); }

    // Gives up after 1000 frames, so a condition that never changes ends in a failed expectation
    // and not in a hang. The four extra frames give finished work time to reach the listeners.
    static void RunWhile(const std::function<bool()>& condition)
    {
        for (int frames = 0; frames < 1000 && condition(); ++frames)
            RunSeconds(FRAME);
        RunSeconds(4 * FRAME);
    }

    // What was posted since the last call, once every transfer has ended.
    std::string Settle()
    {
        RunWhile([] { return Use<Http>().IsTransferInFlight(); });
        return std::exchange(m_events, "");
    }

    template <char EVENT>
    void Note()
    {
        m_events += EVENT;
    }

    TemporaryFolder m_served;
    TestServer m_server{m_served.Path()};
    std::string m_events; // Download started, Audio in, Success, Failed
    const SongRef m_slow = Song(1, "Slow");
    const SongRef m_fast = Song(2, "Fast", true); // said to be packaged, but is not
};

TEST_F(SoundManagerTest, TwoLoadsShareOneDownloadAndAThirdNeedsNone)
{
    // One download serves both loads and success is told once. The server sees two requests in
    // all, for the audio and the chart, even after the third load.
    Sound().LoadSong(m_fast);
    Sound().LoadSong(m_fast);
    EXPECT_TRUE(Sound().IsDownloadSong(2));
    EXPECT_EQ(Settle(), "DAS");
    EXPECT_EQ(Sound().SongDataString, Chart("Fast"));
    EXPECT_EQ(Sound().CurrentDownloadProcess, 1);

    Sound().PlaySong(0);
    Sound().LoadSong(m_fast);
    // No frame has run since the load, so a song that is already there is reported within the call
    // itself, without a download. The load also stops the playing song.
    EXPECT_EQ(m_events, "AS");
    EXPECT_FALSE(Sound().IsSongPlaying());
    EXPECT_EQ(m_server.Requests().size(), 2u);
}

TEST_F(SoundManagerTest, AReplacedLoadOnlyFillsTheCache)
{
    // The cut transfer comes first because the complete one leaves both files in the cache, after
    // which the slow song would need no download to interrupt.
    for (const Fault ending : {Fault::Cut, Fault::None})
    {
        // Both files are held up, so the preview of the slow song is still loading when the other
        // song replaces it.
        m_server.Set("Slow.ogg", Fault::Stall);
        m_server.Set("Slow.json", Fault::Stall);
        Sound().LoadSongListeningQuenpaw(m_slow, {}, false);
        Sound().LoadSong(m_fast);
        RunWhile([this] { return !m_events.ends_with('S'); });
        EXPECT_FALSE(Sound().IsSongPlaying());
        const float length = Sound().GetCurrentSongLength();
        m_events.clear();

        // The held transfers now end, broken off or complete. Either way nothing may be posted and
        // the current song stays; only complete files are kept for later.
        m_server.Set("Slow.ogg", ending);
        m_server.Set("Slow.json", ending);
        EXPECT_EQ(Settle(), "");
        EXPECT_EQ(Sound().GetCurrentSongLength(), length);
        EXPECT_EQ(Sound().SongDataString, Chart("Fast"));
        EXPECT_EQ(m_data->Has("Music/Slow.ogg") && m_data->Has("Music/Slow.json"), ending == Fault::None);
    }
}

TEST_F(SoundManagerTest, ASongThatIsStillBeingDecodedIsNotReportedAsLoaded)
{
    const SongRef packaged = Song(3, "Tutorial", true);
    // This song is replaced before it is decoded and must not be reported. The two loads after it
    // share one result, and there is no "D" since the song comes from the package.
    Sound().LoadSong(Song(4, "CanCan", true));
    Sound().LoadSong(packaged);
    Sound().LoadSong(packaged);
    EXPECT_EQ(m_events, "");
    EXPECT_EQ(Settle(), "AS");
    EXPECT_LT(Sound().SoundLength, 60);

    // The latency is added to the position asked for: 2 + 0.25 = 2.25 seconds.
    GameManager::Instance().RemoteConfigData().MusicTimeLatency = 0.25f;
    Sound().UpdateMusicLatency();
    Sound().PlaySong(2);
    EXPECT_EQ(Sound().GetCurrentSongTime(), 2.25f);
}

TEST_F(SoundManagerTest, ABadCachedFileFailsTheLoadAndIsFetchedAgain)
{
    for (const std::string file : {"Music/Slow.ogg", "Music/Slow.json"})
    {
        // Makes another song current first, so that loading the slow one has to read the spoilt
        // file.
        Sound().LoadSong(m_fast);
        Settle();
        m_data->Write(file, "rubbish");
        Sound().LoadSong(m_slow);
        // In the first round the chart is not cached yet and in the second the audio is, so the
        // other letters may differ. What matters is a failure and no success.
        EXPECT_THAT(Settle(), testing::AllOf(testing::HasSubstr("F"), testing::Not(testing::HasSubstr("S"))));
        // The bad file has to be gone, or the next load would read it again and fail in the same
        // way.
        EXPECT_FALSE(m_data->Has(file));

        Sound().LoadSong(m_slow);
        EXPECT_THAT(Settle(), testing::EndsWith("S"));
        EXPECT_EQ(Sound().SongDataString, Chart("Slow"));
    }
}

// Audio that its chart outlasts is dropped as damaged, and the next load of the same song fetches the server's anew.
TEST_F(SoundManagerTest, DroppedAudioIsFetchedAgainByTheNextLoad)
{
    Sound().LoadSong(m_slow);
    EXPECT_EQ(Settle(), "DAS");
    const float dropped = Sound().SoundLength;
    Sound().DropCachedAudio(*m_slow);
    EXPECT_FALSE(m_data->Has("Music/Slow.ogg"));

    // The server now has a shorter effect under the same name, so the length tells the new audio
    // from the dropped one.
    Serve("Slow", "SoundFX/error_piano.ogg");
    Sound().LoadSong(m_slow);
    EXPECT_EQ(Settle(), "DAS");
    EXPECT_LT(Sound().SoundLength, dropped);
}

TEST_F(SoundManagerTest, ANameCannotLeaveTheMusicFolderAndOddOnesAreEscaped)
{
    // Seen from the music folder, "../private" would lead to these two files. The load must fail
    // without asking the server and must not delete the audio outside its folder.
    m_data->Write("private.json", "{}");
    m_data->Write("private.ogg", "not to be dropped");
    Sound().LoadSong(Song(5, "../private", true));
    EXPECT_EQ(Settle(), "DFF");
    EXPECT_TRUE(m_data->Has("private.ogg") && m_server.Requests().empty());

    // Unescaped, "?" would begin the query of the address and "#" its fragment, so the server
    // would be asked for a different name.
    Serve("Wh? #1 é", "SoundFX/Coin.ogg");
    Sound().LoadSong(Song(6, "Wh? #1 é"));
    EXPECT_EQ(Settle(), "DAS");
}

TEST_F(SoundManagerTest, OnlyTheLastPreviewPlaysAndNoneWithTheMusicOff)
{
    const SongRef second = Song(3, "Tutorial", true);
    Sound().LoadSongListeningQuenpaw(m_slow, {}, false);
    Sound().LoadSongListeningQuenpaw(second, {}, false);
    Settle();
    EXPECT_TRUE(Sound().IsSongPlaying() && Sound().IsListeningSong(3));
    // The effects on the server last far less than 30 seconds, so this length belongs to the
    // second song.
    EXPECT_GT(Sound().GetCurrentSongLength(), 30);

    // With the music off the preview is still loaded and reported, but it does not start.
    ProfileManager::Instance().UserData.IsMusicOn = false;
    Sound().LoadSongListeningQuenpaw(second, {}, false);
    EXPECT_EQ(Settle(), "AS");
    EXPECT_FALSE(Sound().IsSongPlaying());
}

TEST_F(SoundManagerTest, EffectsFollowTheSettingAcrossLaunchesUnlessForced)
{
    // Switches the effects off and returns the new state. The relaunch then has to find the
    // setting again.
    EXPECT_FALSE(Sound().ChangeSoundSetting());
    Relaunch();
    RunSeconds(0.1);
    bool isHeard = false;
    // Overwritten with each block of mixed sound, so it tells whether the latest one was audible
    // and falls back to false after a stop.
    Use<Audio>().Mixed.Add(*this, [&](auto samples) { isHeard = std::ranges::max(samples) > 50; });

    Sound().PlayButtonSound();
    RunSeconds(FRAME);
    EXPECT_FALSE(isHeard);

    // The true forces the effect in spite of the setting, which kept the button sound silent
    // above.
    Sound().PlaySoundInstance(SoundManager::ERROR_PIANO, true);
    RunSeconds(FRAME);
    EXPECT_TRUE(isHeard);
    Sound().StopSound(SoundManager::ERROR_PIANO);
    RunSeconds(FRAME);
    EXPECT_FALSE(isHeard);

    Sound().PlaySound(SoundManager::COIN, true);
    RunSeconds(FRAME);
    EXPECT_TRUE(isHeard);
}
