// A pool of emitters for each sound event, so that an event can overlap itself and each voice be stopped on its own.
#pragma once

#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"
#include "services/Sound/SoundMiddleware.h"

#include <map>

namespace Zendrik
{
struct SoundIngameData
{
    std::string Event; // its path
    int NumberPreload = 0;
    bool AllowInstantiateMore = true;
};

class SoundEmitter final : public Component
{
public:
    explicit SoundEmitter(std::string_view path) : Instance(Use<Services::SoundMiddleware>().CreateInstance(path)) {}

    const std::unique_ptr<Services::SoundEventInstance> Instance;
};

class SoundIngameController : public Component
{
public:
    static constexpr auto SFX_NAME = "Sfx";

    explicit SoundIngameController(std::vector<SoundIngameData> sounds) : m_listSound(std::move(sounds)) {}

    virtual void PreloadSoundInstance();

    // The index of the emitter that plays it; -1 for an unknown path, or when all are busy and no more are allowed.
    int PlaySound(const std::string& eventPath);
    bool StopSound(const std::string& eventPath, int id, bool stopAll);

private:
    void Awake() override { PreloadSoundInstance(); }
    void AddEmitter(const std::string& eventPath);

    std::vector<SoundIngameData> m_listSound;
    std::map<std::string, bool> m_dicAllowInstantiateMore;
    std::map<std::string, std::vector<Handle<SoundEmitter>>> m_dictEventEmitter;
};
} // namespace Zendrik
