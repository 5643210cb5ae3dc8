// Plays events through the engine's audio: "event:/SoundFX/Coin" is the resource SoundFX/Coin.ogg.
#pragma once

#include "engine/Audio/AudioClip.h"
#include "services/Sound/SoundMiddleware.h"

#include <map>

namespace Services
{
class LocalSoundMiddleware final : public SoundMiddleware
{
public:
    // Begins to decode every bank, so that no event has to wait when it is played.
    LocalSoundMiddleware();

    // Null for an event that no bank holds.
    Engine::AudioClipRef FindClip(std::string_view path) const;

    void PlayOneShot(std::string_view path) override;
    std::unique_ptr<SoundEventInstance> CreateInstance(std::string_view path) override;
    std::unique_ptr<ChannelGroup> CreateChannelGroup(std::string name) override;

    // This mix has no processors, so no handle names one.
    Engine::Result<> FindMasterGroup() override { return {}; }
    Engine::Result<> AddMasterDsp(int, DspHandle) override { return Engine::Failure{INVALID_HANDLE}; }
    Engine::Result<> RemoveMasterDsp(DspHandle) override { return Engine::Failure{INVALID_HANDLE}; }
    Engine::Result<> ReleaseDsp(DspHandle) override { return Engine::Failure{INVALID_HANDLE}; }

private:
    static constexpr auto INVALID_HANDLE = "invalid handle";

    void LoadEvent(const std::string& name);

    std::map<std::string, Engine::AudioClipRef, std::less<>> m_clips;
};
} // namespace Services
