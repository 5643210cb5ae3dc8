/*
 * Gives components their per-step calls through sorted lists of turns. Enlist only notes a
 * newcomer; RunStart puts it into the lists of the hooks it overrides and starts it, so it gets no
 * per-step call before that. Disabling removes nothing at once: the turn goes stale, is skipped,
 * and is swept out at the end of that list's next run.
 */
#include "engine/Scene/HookRunner.h"

#include "engine/Core/Services.h"
#include "engine/Scene/Scenes.h"

namespace Engine
{
namespace
{
void ForEachEnabled(auto call)
{
    // Handles are made for all of them before the first call, so one destroyed by another's hook
    // is skipped.
    const std::vector<Component*> found = Use<Scenes>().FindAll<Component>();
    for (const Handle<Component> component : std::vector<Handle<Component>>(found.begin(), found.end()))
        if (component && component->IsActiveAndEnabled())
            call(*component);
}
} // namespace

bool HookRunner::Turn::IsCurrent() const
{
    const Component* component = Who.Get();
    // A component enabled a second time has a count of 2, so its old turn stamped 1 is stale and
    // it is not called twice in a step.
    return component && component->m_isLive && component->m_timesEnabled == TimesEnabled;
}

void HookRunner::Enlist(Component& component)
{
    m_newcomers.push_back({component, ++component.m_timesEnabled, component.ExecutionOrder()});
}

void HookRunner::RunStart()
{
    while (!m_newcomers.empty())
    {
        // Taken out whole, since a Start may enlist more; those wait for the next round of the
        // loop.
        std::vector<Turn> newcomers = std::exchange(m_newcomers, {});
        std::ranges::stable_sort(newcomers, {}, &Turn::Order);
        for (const Turn& turn : newcomers)
        {
            if (!turn.IsCurrent())
                continue;
            // Goes in behind equal orders: a 0 joining 0, 0, 5 lands third.
            const auto joinIf = [&turn](bool wanted, std::vector<Turn>& turns) {
                if (wanted)
                    turns.insert(std::ranges::upper_bound(turns, turn.Order, {}, &Turn::Order), turn);
            };
            Component& component = *turn.Who;
            joinIf(component.m_stepHooks.Update, m_update);
            joinIf(component.m_stepHooks.PhysicsStep, m_physicsStep);
            joinIf(component.m_stepHooks.LateUpdate, m_lateUpdate);
            if (!std::exchange(component.m_hasStarted, true))
                component.Start();
        }
    }
}

void HookRunner::Run(std::vector<Turn>& turns, void (Component::*hook)())
{
    // Only RunStart adds to the list, so it stands still while hooks run.
    bool hasStaleTurns = false;
    for (const Turn& turn : turns)
    {
        if (turn.IsCurrent())
            (*turn.Who.*hook)();
        else
            hasStaleTurns = true;
    }
    if (hasStaleTurns)
        std::erase_if(turns, [](const Turn& turn) { return !turn.IsCurrent(); });
}

void HookRunner::RunApplicationPause(bool paused)
{
    ForEachEnabled([paused](Component& component) { component.OnApplicationPause(paused); });
}

void HookRunner::RunApplicationQuit()
{
    ForEachEnabled([](Component& component) { component.OnApplicationQuit(); });
}
} // namespace Engine
