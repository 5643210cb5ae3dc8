#include "framework/Sound/FMODHelper.h"

#include "engine/Storage/Paths.h"

namespace Zendrik
{
using namespace Services;

void FMODHelper::Initialize()
{
    m_channelGroup = Use<SoundMiddleware>().CreateChannelGroup("UploaderPlayback");
}

void FMODHelper::Release()
{
    m_channel.reset();
    m_channelGroup.reset();
    IsPlaying = false;
}

Result<> FMODHelper::LoadSound(const std::string& clipPath, bool paused, bool isLoop)
{
    const std::string bytes = ReadWholeFile(clipPath).ValueOr("");
    if (const Result<> loaded = LoadSound(std::as_bytes(std::span(bytes)), paused, isLoop); !loaded)
        return Failure{clipPath + ": " + loaded.Error()};
    return {};
}

Result<> FMODHelper::LoadSound(std::span<const std::byte> bytes, bool paused, bool isLoop)
{
    m_channel.reset();
    SoundLength = 0;
    IsPlaying = false;
    if (!m_channelGroup)
        return Failure{"the player has not been initialised"};

    auto channel = m_channelGroup->Open({reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                                        isLoop ? SoundLoop::Normal : SoundLoop::Off);
    if (!channel)
        return Failure{channel.Error()};
    m_channel = *std::move(channel);
    SoundLength = m_channel->Length();
    SetPaused(paused);
    return {};
}

void FMODHelper::PlaySound(unsigned sample)
{
    if (m_channel)
        m_channel->SetPosition(sample);
    SetPaused(false);
}

void FMODHelper::SetPaused(bool paused)
{
    if (m_channel)
        m_channel->SetPaused(paused);
    IsPlaying = m_channel && !paused;
}

void FMODHelper::Stop()
{
    SetPaused(true);
    if (m_channel)
        m_channel->SetPosition(0);
}

void FMODHelper::ChangeSpeed(float factor)
{
    if (m_channel)
        m_channel->SetPitch(factor);
}

bool FMODHelper::IsEndSong()
{
    constexpr unsigned NEARLY_OVER = 200;
    if (!m_channel || SoundLength - m_channel->Position() >= NEARLY_OVER)
        return false;
    m_channel->SetPaused(true);
    return true;
}

float FMODHelper::CurrentSongPosition() const
{
    return m_channel ? static_cast<float>(m_channel->Position()) : 0;
}
} // namespace Zendrik
