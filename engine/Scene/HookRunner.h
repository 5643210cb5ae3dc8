// Keeps the enabled components in the order of their turn, and calls their per-step hooks. A service.
#pragma once

#include "engine/Scene/Component.h"

#include <vector>

namespace Engine
{
class HookRunner
{
public:
    // The component has just been enabled. It drops out by itself once it is disabled or gone.
    void Enlist(Component& component);

    void RunStart();
    void RunUpdate() { Run(m_update, &Component::Update); }
    void RunPhysicsStep() { Run(m_physicsStep, &Component::PhysicsStep); }
    void RunLateUpdate() { Run(m_lateUpdate, &Component::LateUpdate); }

    // These go to every enabled component.
    static void RunApplicationPause(bool paused);
    static void RunApplicationQuit();

private:
    struct Turn
    {
        Handle<Component> Who;
        std::uint32_t TimesEnabled;
        int Order;

        bool IsCurrent() const;
    };

    void Run(std::vector<Turn>& turns, void (Component::*hook)());

    std::vector<Turn> m_newcomers;
    std::vector<Turn> m_update;
    std::vector<Turn> m_physicsStep;
    std::vector<Turn> m_lateUpdate;
};
} // namespace Engine
