// Haptics, and the back key.
#include "framework/Manager/GameManager.h"

#include "engine/Core/Input.h"
#include "engine/Storage/Preferences.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Singleton/ListExtension.h"
#include "services/Phone/Haptics.h"

#include <algorithm>

namespace Zendrik
{
// Keeps the haptics switch in memory and in the preferences, where a missing entry counts as on,
// and lets it gate the pulses. The back key is served from a queue of callbacks with the newest in
// front: Update polls the key through ButtonBackControl, and a press runs one callback whose owner
// is still alive. Entries with dead owners are dropped on a press or after a scene has loaded.
void GameManager::GetCurrentVibrationSetting()
{
    m_isVibration = Use<Preferences>().GetInt(ZKPlayerPrefsDefine::VIBRATION_STATUS, 1) == 1;
}

bool GameManager::ChangeViabrtionSetting()
{
    m_isVibration = !m_isVibration;
    Use<Preferences>().SetInt(ZKPlayerPrefsDefine::VIBRATION_STATUS, m_isVibration ? 1 : 0);
    return m_isVibration;
}

void GameManager::OnTriggerVibration(ZKVibrationType strength) const
{
    if (!m_isVibration)
        return;
    auto& haptics = Use<Services::Haptics>();
    switch (strength)
    {
    case ZKVibrationType::Light: return haptics.Pulse(Services::HapticStrength::Light);
    case ZKVibrationType::Medium: return haptics.Pulse(Services::HapticStrength::Medium);
    case ZKVibrationType::Heavy: return haptics.Pulse(Services::HapticStrength::Heavy);
    }
}

void GameManager::CustomTriggerVibration(VibrateNoteType type)
{
    // Without the new vibration, note types all feel the same, a light pulse.
    if (!RemoteConfigData().UseNewVibration)
        return OnTriggerVibration(ZKVibrationType::Light);
    switch (type)
    {
    case VibrateNoteType::NormalNote: return OnTriggerVibration(ZKVibrationType::Light);
    case VibrateNoteType::CirleNote: return OnTriggerVibration(ZKVibrationType::Medium);
    case VibrateNoteType::ButtonNote: return OnTriggerVibration(ZKVibrationType::Heavy);
    }
}

void GameManager::AddButtonBackAction(EventCallback action)
{
    ListExtension::Push(m_executionQueue, std::move(action));
}

void GameManager::ExecuteButtonBackAction()
{
    // Dead entries are discarded on the way to the first live one: from dead, A, B a press runs A
    // and leaves B. The entry is taken out before it runs, so the action may itself push or remove
    // entries.
    while (!m_executionQueue.empty())
        if (const EventCallback top = ListExtension::Pop(m_executionQueue); top.IsAlive())
            return top({});
}

void GameManager::RemoveButtonBackAction(const std::optional<EventCallback>& action)
{
    // Without an argument this is the top entry, or end() on an empty queue, which removes
    // nothing. An action pushed twice loses only the copy nearest the top.
    const auto found = action ? std::ranges::find(m_executionQueue, *action) : m_executionQueue.begin();
    if (found != m_executionQueue.end())
        m_executionQueue.erase(found);
}

void GameManager::ButtonBackControl()
{
    if (Use<Input>().BackPressed())
        ExecuteButtonBackAction();
}

// A scene is reported as loaded after its components were enabled. What they pushed is its own, and stays.
void GameManager::ResetActionChangeScene()
{
    std::erase_if(m_executionQueue, [](const EventCallback& action) { return !action.IsAlive(); });
}
} // namespace Zendrik
