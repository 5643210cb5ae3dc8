/*
 * Plays the song through an audio source and effects through the sound middleware. Initialize
 * loads the sound setting once, and the effect calls, StopSong and the setting's toggle run it
 * first. The setting holds back effects only, and a forced call overrides it; PlaySong does not
 * look at it. Effects are either one-shots, which are not kept, or instances kept by path so that
 * StopSound can find them.
 */
#include "framework/Sound/SoundManager.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Log.h"
#include "engine/Core/Math.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Preferences.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Manager/GameManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "services/Sound/SoundMiddleware.h"

#include <fmt/core.h>

#include <cmath>

namespace Zendrik
{
using Services::SoundMiddleware;

// Both stand here because the owning pointer needs the complete AudioSource type to destroy it.
SoundManager::SoundManager() : m_audioSource(std::make_unique<AudioSource>()) {}
SoundManager::~SoundManager() = default;

void SoundManager::Awake()
{
    SingletonMono::Awake();
    RegisterListener(*this, ZKEventID::LoadSongMP3Success, &SoundManager::OnLoadSongMP3Success);
}

void SoundManager::OnDestroy()
{
    // Must name the same object and method as the registration, since callbacks are matched by
    // that pair. If the bus is already gone, this does nothing and creates no new one.
    RemoveListener(*this, ZKEventID::LoadSongMP3Success, &SoundManager::OnLoadSongMP3Success);
}

// The first use may be an effect, which must already know the player's setting.
void SoundManager::Initialize()
{
    if (std::exchange(m_isInit, true))
        return;
    // With nothing saved the sound is on; a saved value other than 1 means off.
    m_isSoundOn = Use<Preferences>().GetInt(ZKPlayerPrefsDefine::SOUND_STATUS, 1) == 1;

    auto& files = Use<FileSystem>();
    SONG_MP3_PATH = files.Folder() + "/" + GameDataFilePath::MUSIC_PATH;
    // A failure is only logged, and the rest of the setup goes on.
    if (const Result<> made = files.MakeFolder(SONG_MP3_PATH); !made)
        Log::Error(made.Error());
    StartTask(SetUpAudioSessionLater());
}

Task SoundManager::SetUpAudioSessionLater()
{
    co_await Seconds(1);
    SetAudioSession();
}

void SoundManager::PlaySong(float timeSong)
{
    // Turns seconds into a sample index. With a latency of 0.25, a start at 2 seconds and 44100
    // samples a second, it plays from sample 99225. Without a clip nothing happens.
    if (m_audioClip)
        m_audioSource->PlayFrom(
            RoundToInt(std::trunc((m_musicLatency + timeSong) * static_cast<float>(m_audioClip->SampleRate()))));
}

void SoundManager::ResumeSong(float timeSong)
{
    // The resume time includes the latency, so it can be compared with the source's own time,
    // logged before and after the jump.
    Log::Info(fmt::format("current time: {} | resume time: {}", GetCurrentSongTime(), m_musicLatency + timeSong));
    PlaySong(timeSong);
    Log::Info(fmt::format("new current time: {}", GetCurrentSongTime()));
}

void SoundManager::StopSong()
{
    Initialize();
    m_audioSource->Stop();
}

void SoundManager::SetPauseSong(bool /*isPause*/)
{
    m_audioSource->Pause();
}

void SoundManager::ChangeSpeed(float pitch)
{
    m_audioSource->SetPitch(pitch);
}

void SoundManager::UpdateMusicLatency()
{
    // It makes up for the delay of the sound's way out, a fraction of a second. A remote value of more would start
    // the song far from its notes, or past its end in silence.
    constexpr float LONGEST_LATENCY = 1; // seconds
    const float latency = GameManager::Instance().RemoteConfigData().MusicTimeLatency;
    // A value out of range is dropped, not clamped: 0.3 and -1 are kept, while 1.5 gives 0. A song
    // already playing is not moved; the new latency counts from the next PlaySong.
    m_musicLatency = std::abs(latency) <= LONGEST_LATENCY ? latency : 0;
}

bool SoundManager::IsPlayingSong(int songID) const
{
    return songID == m_currentSongIDLoaded && IsSongPlaying() && m_isLoadSongMp3Success;
}

bool SoundManager::IsSongPlaying() const
{
    return m_audioSource->IsPlaying();
}

float SoundManager::GetCurrentSongTime() const
{
    return static_cast<float>(m_audioSource->Time());
}

float SoundManager::GetCurrentSongLength() const
{
    return m_audioClip ? static_cast<float>(m_audioClip->Length()) : 0;
}

void SoundManager::PlaySound(std::string_view path, bool forceSound)
{
    Initialize();
    if (m_isSoundOn || forceSound)
        Use<SoundMiddleware>().PlayOneShot(path);
}

void SoundManager::PlaySoundInstance(const std::string& soundPath, bool forceSound)
{
    Initialize();
    if (!m_isSoundOn && !forceSound)
        return;
    // A new path gets an empty entry here, which the next check fills. A later play starts the
    // same instance again, so there is at most one for each path.
    auto& instance = m_dicEventInstance[soundPath];
    if (!instance)
        instance = Use<SoundMiddleware>().CreateInstance(soundPath);
    instance->Start();
}

void SoundManager::StopSound(const std::string& path)
{
    // Forgets the kept instance, so the next play makes a new one. A path that was never kept is
    // ignored, and one-shots from PlaySound are not reached.
    m_dicEventInstance.erase(path);
}

bool SoundManager::ChangeSoundSetting()
{
    // The saved setting must be loaded before it is flipped; otherwise the toggle would start from
    // the member's initial value and not from the player's choice.
    Initialize();
    m_isSoundOn = !m_isSoundOn;
    Use<Preferences>().SetInt(ZKPlayerPrefsDefine::SOUND_STATUS, m_isSoundOn ? 1 : 0);
    return m_isSoundOn;
}
} // namespace Zendrik
