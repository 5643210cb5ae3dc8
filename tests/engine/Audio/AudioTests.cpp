/*
 * Plays a song through the mixer and finds out, by comparing what was mixed with the decoded song,
 * which sample is being heard. This lets the tests check starts, pauses, pitch and holds to the
 * sample, even when a command falls in the middle of a long frame. Other tests feed broken bytes
 * to the loader and measure a recording. The helpers that listen also run a frame, so each look
 * moves the sound on.
 */
#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/Vorbis.h"
#include "engine/Audio/WavRecorder.h"
#include "engine/Storage/Resources.h"
#include "engine/Tasks/MainThreadQueue.h"
#include "engine/Tasks/Workers.h"
#include "tests/Support/EngineTest.h"

using namespace Engine;

namespace
{
constexpr int RATE = 44'100;

const std::string& SongBytes()
{
    static const std::string bytes = *Resources().ReadBytes("Music/Tutorial.ogg");
    return bytes;
}
} // namespace

class AudioTest : public EngineTest, public Tracked
{
protected:
    AudioTest()
    {
        // Each mix replaces the one before, so only the latest is kept for comparison.
        Use<Audio>().Mixed.Add(*this, [this](auto samples) { m_heard.assign(samples.begin(), samples.end()); });
        m_source.SetClip(*Use<Audio>().DecodeClip(SongBytes()));
    }

    // Runs a frame, and finds the sample of the song within `reach` of `near` at which what is heard in it begins.
    int HeardFrom(double near, int reach = 600)
    {
        static const Samples song = *DecodeVorbis(SongBytes());
        RunFrames();
        // Starts at 0.9 so that a weaker likeness is refused: if nothing matches better, as in
        // silence, the result is -1.
        std::pair<double, int> best{0.9, -1}; // likeness, sample
        for (int start = RoundToInt(near * RATE) - reach; start <= RoundToInt(near * RATE) + reach; ++start)
        {
            // The energies start at 1 to keep the division below defined when the mix or the song
            // is silent.
            double shared = 0, heardEnergy = 1, songEnergy = 1;
            for (int i = 0; i < 400; ++i)
            {
                const double heard = m_heard[2 * i];
                // Samples are interleaved in pairs, so an even index reads one channel. The song
                // is stepped through at the source's pitch, as the mixer does.
                const double played = song.Interleaved[2 * (start + RoundToInt(i * m_source.Pitch()))];
                shared += heard * played, heardEnergy += heard * heard, songEnergy += played * played;
            }
            best = std::max(best, {shared / std::sqrt(heardEnergy * songEnergy), start});
        }
        return best.second;
    }

    bool IsSilent()
    {
        RunFrames();
        return std::ranges::all_of(m_heard, [](auto sample) { return sample == 0; });
    }

    // In the first step of a frame of 0.3 s, which lies 0.28 s behind.
    void DuringAHitch(Action command)
    {
        Use<MainThreadQueue>().Enqueue(std::move(command));
        m_application.RunFrame(0.3);
    }

    AudioSource m_source;
    std::vector<std::int16_t> m_heard;
};

TEST_F(AudioTest, AClipStartedAtASampleIsHeardFromThatSample)
{
    EXPECT_TRUE(IsSilent());
    m_source.PlayFrom(441'123);
    EXPECT_EQ(HeardFrom(10), 441'123);
    // A frame lasts 1/60 s, which is 735 samples at 44,100 a second.
    EXPECT_EQ(HeardFrom(10.02), 441'123 + 735);

    m_source.Pause();
    EXPECT_TRUE(IsSilent());
    m_source.Resume();
    EXPECT_EQ(HeardFrom(10.04), 441'123 + 2 * 735);

    m_source.PlayFrom(m_source.Clip()->SampleCount() + 1);
    EXPECT_TRUE(IsSilent() && !m_source.IsPlaying());
}

TEST_F(AudioTest, CommandsTakeEffectAtTheTimeOfTheirStep)
{
    DuringAHitch([this] { m_source.PlayFrom(10 * RATE); });
    EXPECT_EQ(HeardFrom(10.28), RoundToInt(10.28 * RATE));

    m_source.PlayFrom(10 * RATE);
    DuringAHitch([this] { m_source.Pause(); });
    // Only the first 0.02 s of the frame were played before the pause took hold.
    EXPECT_NEAR(m_source.Time(), 10.02, 1e-6);
    DuringAHitch([this] { m_source.Resume(); });
    DuringAHitch([this] { m_source.SetPitch(2); });
    // From 10.02, the resumed frame plays 0.28 s and reaches 10.30. The next plays 0.02 s at the
    // old pitch and 0.28 s at double pitch, which makes 10.88.
    EXPECT_EQ(HeardFrom(10.88), RoundToInt((10.32 + 2 * 0.28) * RATE));
}

TEST_F(AudioTest, SoundStandsStillWhileHeldOrInTheBackground)
{
    m_source.PlayFrom(10 * RATE);
    DuringAHitch([] { Use<Audio>().SetHeld(true); });
    EXPECT_TRUE(IsSilent());
    // The app goes to the background before the hold is lifted, so the second silence is owed to
    // the background alone.
    m_application.SetPaused(true);
    Use<Audio>().SetHeld(false);
    EXPECT_TRUE(IsSilent());
    m_application.SetPaused(false);
    EXPECT_EQ(HeardFrom(10.02), RoundToInt(10.02 * RATE));
}

TEST_F(AudioTest, APitchThatTheMixerRoundsDoesNotDrift)
{
    m_source.SetPitch(1.0002f); // rounded to 1 it would lose 8 ms
    m_source.PlayFrom(0);
    RunSeconds(38);
    const double expected = 38.0 * m_source.Pitch();
    // Rounding would lose 38 × 0.0002 s, about 335 samples. That is within the 600 that are
    // searched, so a drift would be found and would fail the limit of 44 samples, or 1 ms.
    EXPECT_NEAR(HeardFrom(expected), expected * RATE, RATE / 1000);
}

TEST_F(AudioTest, BytesThatAreNotWholeVorbisGiveNoClip)
{
    std::string holed = SongBytes();
    // The length stays the same and only the middle is spoilt, so a check of the start or the size
    // would not notice.
    holed.replace(holed.size() / 2, 9000, 9000, 'x');
    for (const std::string& bytes : {std::string(), std::string("<html>"), SongBytes().substr(0, 200), holed})
    {
        std::string error;
        Use<Audio>().LoadClip([bytes] { return Result(bytes); }, [&](const auto& clip) { error = clip.Error(); });
        Use<Workers>().WaitUntilIdle();
        RunFrames();
        EXPECT_NE(error, "") << bytes.size();
    }
}

TEST_F(AudioTest, TheRecordingIsAsLongAsTheClockHasRunAndHoldsTheEffects)
{
    const WavRecorder recorder(Use<Audio>(), m_folder / "mix.wav");
    const AudioClipRef coin = *Use<Audio>().DecodeClip(*Use<Resources>().ReadBytes("SoundFX/Coin.ogg"));
    for (int frame = 0; frame < 144; ++frame)
    {
        if (frame >= 72) // more than there are voices
            Use<Audio>().PlayOneShot(coin);
        m_application.RunFrame(1.0 / 144);
    }

    const std::string wav = m_folder.Read("mix.wav");
    // 144 frames make one second of 4 bytes per sample pair after a header of 44 bytes. The length
    // field reads 176,400, or 0x0002B110, lowest byte first. The recorder is still alive here, so
    // the file has to be complete while recording goes on.
    ASSERT_EQ(wav.size(), 44u + RATE * 4);
    EXPECT_EQ(wav.substr(36, 8), std::string("data\x10\xB1\x02\x00", 8));
    // The coins start at frame 72, which is half a second in; 5 ms of leeway are allowed.
    EXPECT_NEAR(static_cast<double>(wav.find_first_not_of('\0', 44) - 44) / 4, RATE / 2, RATE / 200);
}
