// Callbacks that fall silent when the object they speak for is gone.
#pragma once

#include "engine/Core/Handle.h"

#include <functional>
#include <utility>
#include <vector>

namespace Engine
{
using Action = std::function<void()>;

// Guarded(*this, [this] { ... }) may be handed to anything that could outlive this object.
template <class Function>
auto Guarded(const Tracked& owner, Function function)
{
    return [life = owner.Life(), function = std::move(function)](auto&&... arguments) mutable {
        if (life.IsAlive())
            function(std::forward<decltype(arguments)>(arguments)...);
    };
}

// A multicast notification. Listeners are called in the order in which they came, as they stood when it was raised.
template <class... Arguments>
class Signal
{
public:
    void Add(const Tracked& owner, std::function<void(Arguments...)> function)
    {
        std::erase_if(m_listeners, [](const Listener& listener) { return !listener.Owner.IsAlive(); });
        m_listeners.push_back({owner.Life(), std::move(function)});
    }

    void Remove(const Tracked& owner)
    {
        std::erase_if(m_listeners, [&](const Listener& listener) { return listener.Owner == owner.Life(); });
    }

    void operator()(Arguments... arguments) const
    {
        for (const auto listeners = m_listeners; const Listener& listener : listeners)
            if (listener.Owner.IsAlive())
                listener.Function(arguments...);
    }

private:
    struct Listener
    {
        Lifetime Owner;
        std::function<void(Arguments...)> Function;
    };

    std::vector<Listener> m_listeners;
};
} // namespace Engine
