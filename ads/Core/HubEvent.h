// One event of the ad hub. Unlike a Signal it may be joined and left from any thread; it is raised on the main one.
#pragma once

#include "engine/Core/Callback.h"
#include "framework/Namespace.h"

#include <algorithm>
#include <mutex>

namespace Zendrik::Ads
{
template <class... Arguments>
class HubEvent
{
public:
    // The listener drops out by itself once its owner is gone.
    void Add(const Tracked& owner, std::function<void(Arguments...)> function)
    {
        const std::lock_guard lock(m_mutex);
        m_listeners.push_back({owner.Life(), std::move(function)});
    }

    // Takes out the listener that the owner added last.
    void Remove(const Tracked& owner)
    {
        const std::lock_guard lock(m_mutex);
        const auto last = std::find_if(m_listeners.rbegin(), m_listeners.rend(),
                                       [&](const Listener& listener) { return listener.Owner == owner.Life(); });
        if (last != m_listeners.rend())
            m_listeners.erase(std::prev(last.base()));
    }

    void Raise(const Arguments&... arguments)
    {
        for (const Listener& listener : Snapshot())
            if (listener.Owner.IsAlive())
                listener.Function(arguments...);
    }

private:
    struct Listener
    {
        Lifetime Owner;
        std::function<void(Arguments...)> Function;
    };

    std::vector<Listener> Snapshot()
    {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_listeners, [](const Listener& listener) { return !listener.Owner.IsAlive(); });
        return m_listeners;
    }

    std::mutex m_mutex;
    std::vector<Listener> m_listeners;
};
} // namespace Zendrik::Ads
