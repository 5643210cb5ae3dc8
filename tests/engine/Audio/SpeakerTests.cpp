/*
 * Opens the speaker output with a chosen SDL driver, once with one that writes to a file and once
 * with one that does not exist. The driver is picked through the environment, which has to be set
 * before the audio service is built and is cleared after each test.
 */
#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Storage/Resources.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Engine;

class SpeakerTest : public EngineTest
{
protected:
    ~SpeakerTest() override { unsetenv("SDL_AUDIODRIVER"); }

    static AudioClipRef OpenSpeaker(const char* driver)
    {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return *Provide<Audio>(AudioOutput::Speaker).DecodeClip(*Use<Resources>().ReadBytes("SoundFX/Coin.ogg"));
    }
};

TEST_F(SpeakerTest, TheDeviceDrawsTheMixByItself)
{
    setenv("SDL_DISKAUDIOFILE", (m_folder / "device.raw").c_str(), 1);
    const AudioClipRef coin = OpenSpeaker("disk");
    Use<Audio>().PlayOneShot(coin);

    // No frames are run while waiting, so sound in the file proves that the device fetches the mix
    // itself. The wait ends after about 30 s at the latest.
    const auto isHeard = [this] { return m_folder.Read("device.raw").find_first_not_of('\0') != std::string::npos; };
    for (int tries = 0; tries < 3000 && !isHeard(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(isHeard());
}

TEST_F(SpeakerTest, WithoutADeviceTheGameSaysSoAndClipsStillRunTheirCourse)
{
    testing::internal::CaptureStderr();
    const AudioClipRef coin = OpenSpeaker("no such driver");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("runs silently"));

    AudioSource source;
    source.SetClip(coin);
    source.PlayFrom(0);
    RunFrames();
    EXPECT_TRUE(source.IsPlaying());
    // With the frame already run, this passes the clip's end.
    RunSeconds(coin->Length());
    EXPECT_FALSE(source.IsPlaying());
}
