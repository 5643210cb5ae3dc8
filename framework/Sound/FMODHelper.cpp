/*
 * Plays one sound at a time on a channel opened from its own channel group. Initialize must come
 * before loading, as a load without the group fails. Loading drops the old sound first, and calls
 * made while there is no channel leave IsPlaying false.
 */
#include "framework/Sound/FMODHelper.h"

#include "engine/Storage/Paths.h"

namespace Zendrik
{
using namespace Services;

void FMODHelper::Initialize()
{
    // Lets a second call start afresh, with the old channel and group gone.
    Release();
    coreSystem = &Use<SoundMiddleware>();
    channelGroup = coreSystem->CreateChannelGroup("UploaderPlayback");
}

void FMODHelper::Release()
{
    // The channel goes before the group it was opened from.
    channel.reset();
    channelGroup.reset();
    IsPlaying = false;
}

Result<> FMODHelper::LoadSound(const std::string& clipPath, bool paused, bool isLoop)
{
    // An unreadable file becomes empty data and still goes through the other overload, which drops
    // the previous sound.
    const std::string bytes = ReadWholeFile(clipPath).ValueOr("");
    if (const Result<> loaded = LoadSound(std::as_bytes(std::span(bytes)), paused, isLoop); !loaded)
        return Failure{clipPath + ": " + loaded.Error()};
    return {};
}

Result<> FMODHelper::LoadSound(std::span<const std::byte> bytes, bool paused, bool isLoop)
{
    channel.reset();
    SoundLength = 0;
    IsPlaying = false;
    if (!channelGroup)
        return Failure{"the player has not been initialised"};

    auto opened = channelGroup->Open({reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                                     isLoop ? SoundLoop::Normal : SoundLoop::Off);
    if (!opened)
        return Failure{opened.Error()};
    channel = *std::move(opened);
    SoundLength = channel->Length();
    // Must follow the assignment of the channel: without one, SetPaused would leave IsPlaying
    // false even for a sound that is to start at once.
    SetPaused(paused);
    return {};
}

void FMODHelper::PlaySound(unsigned sample)
{
    if (channel)
        channel->SetPosition(sample);
    SetPaused(false);
}

void FMODHelper::SetPaused(bool paused)
{
    if (channel)
        channel->SetPaused(paused);
    IsPlaying = channel && !paused;
}

void FMODHelper::Stop()
{
    SetPaused(true);
    if (channel)
        channel->SetPosition(0);
}

void FMODHelper::ChangeSpeed(float factor)
{
    if (channel)
        channel->SetPitch(factor);
}

bool FMODHelper::IsEndSong()
{
    // Milliseconds left. With a length of 180000, position 179801 leaves 199 and ends the song;
    // 179800 leaves 200 and does not.
    constexpr unsigned NEARLY_OVER = 200;
    if (!channel || SoundLength - channel->Position() >= NEARLY_OVER)
        return false;
    channel->SetPaused(true);
    return true;
}

float FMODHelper::CurrentSongPosition() const
{
    return channel ? static_cast<float>(channel->Position()) : 0;
}
} // namespace Zendrik
