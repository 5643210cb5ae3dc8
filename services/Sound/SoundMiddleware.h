// The sound middleware: events by path ("event:/SoundFX/Coin"), and the channels that lie beneath them. A service.
#pragma once

#include "engine/Core/Result.h"
#include "engine/Core/Services.h"

#include <string_view>

namespace Services
{
// An event that can be started and stopped. Destroying it stops and releases it.
class SoundEventInstance
{
public:
    virtual ~SoundEventInstance() = default;

    virtual void Start() = 0; // from its beginning, even while it plays
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

// A sound on a channel of its own, paused at first. Times are milliseconds.
class SoundChannel
{
public:
    virtual ~SoundChannel() = default;

    virtual void SetPaused(bool paused) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetPosition(unsigned position) = 0;
    virtual unsigned Position() const = 0;
    virtual unsigned Length() const = 0;
};

enum class SoundLoop
{
    Off,
    Normal
};

class ChannelGroup
{
public:
    explicit ChannelGroup(std::string name) : Name(std::move(name)) {}
    virtual ~ChannelGroup() = default;

    // `bytes` are OGG Vorbis.
    virtual Engine::Result<std::unique_ptr<SoundChannel>> Open(std::string_view bytes, SoundLoop loop) = 0;

    const std::string Name;
};

// A signal processor in the mix.
enum class DspHandle
{
    None
};

class SoundMiddleware
{
public:
    virtual ~SoundMiddleware() = default;

    // An event that no bank holds is silent.
    virtual void PlayOneShot(std::string_view path) = 0;
    virtual std::unique_ptr<SoundEventInstance> CreateInstance(std::string_view path) = 0;

    virtual std::unique_ptr<ChannelGroup> CreateChannelGroup(std::string name) = 0;

    virtual Engine::Result<> FindMasterGroup() = 0;
    virtual Engine::Result<> AddMasterDsp(int position, DspHandle dsp) = 0;
    virtual Engine::Result<> RemoveMasterDsp(DspHandle dsp) = 0;
    virtual Engine::Result<> ReleaseDsp(DspHandle dsp) = 0;
};
} // namespace Services
