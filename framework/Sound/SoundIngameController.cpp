/*
 * Gives each event path a list of emitters, filled in advance and searched for an idle one at each
 * play. The index in that list is the id that PlaySound returns and StopSound takes. Emitters are
 * only appended, so an id keeps naming the same emitter, though that emitter may since have
 * started a later sound.
 */
#include "framework/Sound/SoundIngameController.h"

namespace Zendrik
{
void SoundIngameController::PreloadSoundInstance()
{
    for (const SoundIngameData& sound : m_listSound)
    {
        if (sound.Event.empty())
            continue;
        // Makes the entry even when nothing is preloaded, because PlaySound takes a path without
        // one as unknown.
        m_dictEventEmitter.try_emplace(sound.Event);
        m_dicAllowInstantiateMore[sound.Event] = sound.AllowInstantiateMore;
        for (int i = 0; i < sound.NumberPreload; ++i)
            AddEmitter(sound.Event);
    }
}

void SoundIngameController::AddEmitter(const std::string& eventPath)
{
    m_dictEventEmitter[eventPath].push_back(Object().AddChild(SFX_NAME).Add<SoundEmitter>(eventPath));
}

int SoundIngameController::PlaySound(const std::string& eventPath)
{
    if (!m_dictEventEmitter.contains(eventPath))
        return -1;
    const auto& emitters = m_dictEventEmitter[eventPath];

    int index = 0;
    while (index < std::ssize(emitters) && emitters[index]->Instance->IsPlaying())
        ++index;
    // With three emitters all busy, index is 3: the new emitter lands at that place, and the
    // reference to the list sees it.
    if (index == std::ssize(emitters))
    {
        if (!m_dicAllowInstantiateMore[eventPath])
            return -1;
        AddEmitter(eventPath);
    }
    emitters[index]->Instance->Start();
    return index;
}

bool SoundIngameController::StopSound(const std::string& eventPath, int id, bool stopAll)
{
    if (!m_dictEventEmitter.contains(eventPath))
        return false;
    const auto& emitters = m_dictEventEmitter[eventPath];
    for (int index = 0; index < std::ssize(emitters); ++index)
        if (stopAll || index == id)
            emitters[index]->Instance->Stop();
    // The -1 of a failed play stops nothing and gives false, while stopAll gives true for a known
    // path even if it has no emitters yet.
    return stopAll || (id >= 0 && id < std::ssize(emitters));
}
} // namespace Zendrik
