#include "framework/Sound/SoundIngameController.h"

namespace Zendrik
{
void SoundIngameController::PreloadSoundInstance()
{
    for (const SoundIngameData& sound : m_listSound)
    {
        if (sound.Event.empty())
            continue;
        m_dictEventEmitter[sound.Event].AllowInstantiateMore = sound.AllowInstantiateMore;
        for (int i = 0; i < sound.NumberPreload; ++i)
            AddEmitter(sound.Event);
    }
}

void SoundIngameController::AddEmitter(const std::string& eventPath)
{
    m_dictEventEmitter[eventPath].Emitters.push_back(Object().AddChild(SFX_NAME).Add<SoundEmitter>(eventPath));
}

int SoundIngameController::PlaySound(const std::string& eventPath)
{
    if (!m_dictEventEmitter.contains(eventPath))
        return -1;
    const Pool& pool = m_dictEventEmitter[eventPath];

    int index = 0;
    while (index < std::ssize(pool.Emitters) && pool.Emitters[index]->Instance->IsPlaying())
        ++index;
    if (index == std::ssize(pool.Emitters))
    {
        if (!pool.AllowInstantiateMore)
            return -1;
        AddEmitter(eventPath);
    }
    pool.Emitters[index]->Instance->Start();
    return index;
}

bool SoundIngameController::StopSound(const std::string& eventPath, int id, bool stopAll)
{
    if (!m_dictEventEmitter.contains(eventPath))
        return false;
    const auto& emitters = m_dictEventEmitter[eventPath].Emitters;
    for (int index = 0; index < std::ssize(emitters); ++index)
        if (stopAll || index == id)
            emitters[index]->Instance->Stop();
    return stopAll || (id >= 0 && id < std::ssize(emitters));
}
} // namespace Zendrik
