/*
 * Plays sound events and channels through the engine's own audio. The constructor starts a load
 * for each .ogg file of the banks, and the callback in LoadEvent files the clip under its event
 * path, where FindClip finds it for one-shots and event instances. Until that callback has run,
 * the path counts as unknown. Channels bypass this table: their group decodes the bytes it is
 * handed.
 */
#include "services/Sound/LocalSoundMiddleware.h"

#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"

#include <cmath>

namespace Services
{
using namespace Engine;

namespace
{
constexpr const char* BANKS[] = {"Master", "MiniGame", "SoundFX"};

class LocalEventInstance final : public SoundEventInstance
{
public:
    LocalEventInstance(const LocalSoundMiddleware& banks, std::string_view path) : m_banks(banks), m_path(path) {}

    void Start() override
    {
        // Looked up at each Start, not in the constructor, so an instance made before its clip was
        // loaded can still play later.
        m_source.SetClip(m_banks.FindClip(m_path));
        m_source.PlayWhole();
    }
    void Stop() override { m_source.Stop(); }
    bool IsPlaying() const override { return m_source.IsPlaying(); }

private:
    // A plain reference: the middleware has to outlive the instances it creates.
    const LocalSoundMiddleware& m_banks;
    std::string m_path;
    AudioSource m_source;
};

class LocalChannel final : public SoundChannel
{
public:
    LocalChannel(AudioClipRef clip, SoundLoop loop) { m_source.SetClip(std::move(clip), loop == SoundLoop::Normal); }

    void SetPaused(bool paused) override { paused ? m_source.Pause() : m_source.Resume(); }
    void SetPitch(float pitch) override { m_source.SetPitch(pitch); }
    void SetPosition(unsigned position) override
    {
        // Read before PlayFrom changes it, so that a channel that was not playing is paused again
        // at its new position.
        const bool wasPlaying = m_source.IsPlaying();
        // Milliseconds become sample frames: 1500 at 44100 Hz gives 66150. The widening comes
        // before the product, since 200000 times 44100 is already more than 32 bits hold.
        m_source.PlayFrom(std::int64_t{position} * m_source.Clip()->SampleRate() / 1000);
        SetPaused(!wasPlaying);
    }
    unsigned Position() const override { return Milliseconds(m_source.Time()); }
    unsigned Length() const override { return Milliseconds(m_source.Clip()->Length()); }

private:
    // Rounded, not cut: 0.0999999 seconds gives 100, where a bare cast would give 99.
    static unsigned Milliseconds(double seconds) { return static_cast<unsigned>(std::lround(seconds * 1000)); }

    AudioSource m_source;
};

class LocalChannelGroup final : public ChannelGroup
{
public:
    using ChannelGroup::ChannelGroup;

    Result<std::unique_ptr<SoundChannel>> Open(std::string_view bytes, SoundLoop loop) override
    {
        const Result<AudioClipRef> clip = Use<Audio>().DecodeClip(bytes);
        if (!clip)
            return Failure{clip.Error()};
        return std::unique_ptr<SoundChannel>(std::make_unique<LocalChannel>(*clip, loop));
    }
};
} // namespace

LocalSoundMiddleware::LocalSoundMiddleware()
{
    for (const std::string bank : BANKS)
        for (const std::string& name : Use<Resources>().List(bank, ".ogg"))
            LoadEvent(bank + "/" + name);
}

void LocalSoundMiddleware::LoadEvent(const std::string& name)
{
    // A file "Click" in the bank "SoundFX" is read from "SoundFX/Click.ogg" and filed as
    // "event:/SoundFX/Click". The callback writes to m_clips, so this object must still exist when
    // the load ends; a clip that fails is logged and stays out of the table.
    Use<Audio>().LoadClip([&resources = Use<Resources>(), name] { return resources.ReadBytes(name + ".ogg"); },
                          [this, name](const Result<AudioClipRef>& clip) {
                              if (clip)
                                  m_clips["event:/" + name] = *clip;
                              else
                                  Log::Error(name + ": " + clip.Error());
                          });
}

// A missing sound costs a warning and gives null, which callers must allow for; PlayOneShot then
// plays nothing.
AudioClipRef LocalSoundMiddleware::FindClip(std::string_view path) const
{
    if (const auto found = m_clips.find(path); found != m_clips.end())
        return found->second;
    Log::Warning("There is no sound " + std::string(path));
    return nullptr;
}

void LocalSoundMiddleware::PlayOneShot(std::string_view path)
{
    if (AudioClipRef clip = FindClip(path))
        Use<Audio>().PlayOneShot(std::move(clip));
}

std::unique_ptr<SoundEventInstance> LocalSoundMiddleware::CreateInstance(std::string_view path)
{
    return std::make_unique<LocalEventInstance>(*this, path);
}

std::unique_ptr<ChannelGroup> LocalSoundMiddleware::CreateChannelGroup(std::string name)
{
    return std::make_unique<LocalChannelGroup>(std::move(name));
}
} // namespace Services
