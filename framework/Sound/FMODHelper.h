// A song player on the sound middleware's low-level channels. Times are milliseconds.
#pragma once

#include "framework/Namespace.h"
#include "services/Sound/SoundMiddleware.h"

#include <span>

namespace Zendrik
{
class FMODHelper
{
public:
    void Initialize();
    void Release();

    // Both take the place of the previous sound, even when they fail.
    Result<> LoadSound(const std::string& clipPath, bool paused, bool isLoop);
    Result<> LoadSound(std::span<const std::byte> bytes, bool paused, bool isLoop);

    void PlaySound(unsigned sample);
    void Resume(unsigned sample) { PlaySound(sample); }
    void SetPaused(bool paused);
    void Stop();
    void ChangeSpeed(float factor);

    // Pauses the channel when it says yes.
    bool IsEndSong();
    float CurrentSongPosition() const;
    Services::ChannelGroup* GetChannelGroup() const { return channelGroup.get(); }

    unsigned SoundLength = 0;
    bool IsPlaying = false;

private:
    Services::SoundMiddleware* coreSystem = nullptr;
    std::unique_ptr<Services::ChannelGroup> channelGroup;
    std::unique_ptr<Services::SoundChannel> channel; // with its sound
};
} // namespace Zendrik
