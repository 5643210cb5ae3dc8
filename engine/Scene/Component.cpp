/*
 * Turns two switches, whether the component is enabled and whether its object is active, into
 * wake, enable and disable hooks. SetEnabled and the owning object both go through Refresh, which
 * runs OnEnable or OnDisable only when the combination changes. Routines and tasks are handed to
 * the scheduler, tied to this component.
 */
#include "engine/Scene/Component.h"

#include "engine/Core/Services.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/HookRunner.h"
#include "engine/Tasks/Scheduler.h"

namespace Engine
{
void Component::SetEnabled(bool enabled)
{
    m_isEnabled = enabled;
    Refresh();
}

void Component::Refresh()
{
    if (m_object->IsActive() && !std::exchange(m_isAwake, true))
        Awake();
    if (!m_object->IsActive())
        StopAllRoutines();

    // Worked out after Awake, which may itself have disabled the component or hidden the object.
    const bool live = m_isEnabled && m_object->IsActive();
    if (live == std::exchange(m_isLive, live))
        return;
    if (!live)
        return OnDisable();
    Use<HookRunner>().Enlist(*this);
    OnEnable();
}

RoutineId Component::StartRoutine(Task task)
{
    if (!m_object->IsActive())
        return RoutineId::None;
    // Set before the start, since the routine runs at once and may call StopAllRoutines.
    m_hasRoutines = true;
    return Use<Scheduler>().Start(std::move(task), *this, Scheduler::Kind::Routine);
}

RoutineId Component::StartTask(Task task)
{
    return Use<Scheduler>().Start(std::move(task), *this, Scheduler::Kind::Task);
}

void Component::StopRoutine(RoutineId routine)
{
    Use<Scheduler>().Stop(routine);
}

void Component::StopAllRoutines()
{
    if (std::exchange(m_hasRoutines, false))
        Use<Scheduler>().StopRoutinesOf(*this);
}
} // namespace Engine
