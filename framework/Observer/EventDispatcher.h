// The event bus. A post calls the listeners at once, in the order in which they registered, as they stood when it
// began.
//
//     RegisterListener(*this, TunefursEventID::OnCatDie, &Referee::OnCatDie);   // void OnCatDie(LoseReason)
//     PostEvent(*this, TunefursEventID::OnCatDie, LoseReason::OnSpike);
//
// A listener takes nothing, or exactly the type that is posted. One whose component is gone is not called.
#pragma once

#include "framework/Observer/TunefursEventID.h"
#include "framework/Observer/ZKEventID.h"
#include "framework/Singleton/SingletonMono.h"

#include <any>
#include <array>
#include <cstring>
#include <map>

// An operation of an object, or a free function. Two that are made of the same pair are equal.
class EventCallback
{
public:
    template <class Listener, class Base>
    EventCallback(Listener& listener, void (Base::*operation)())
        : EventCallback(listener.Life(), operation,
                        [&listener, operation](const std::any&) { (listener.*operation)(); })
    {
    }

    template <class Listener, class Base, class Payload>
    EventCallback(Listener& listener, void (Base::*operation)(Payload))
        : EventCallback(listener.Life(), operation, [&listener, operation](const std::any& payload) {
              (listener.*operation)(std::any_cast<Payload>(payload));
          })
    {
    }

    EventCallback(void (*function)())
        : EventCallback(std::nullopt, function, [function](const std::any&) { function(); })
    {
    }

    bool IsAlive() const { return !m_target || m_target->IsAlive(); }
    void operator()(const std::any& payload) const { m_call(payload); }
    bool operator==(const EventCallback& other) const
    {
        return m_target == other.m_target && m_operation == other.m_operation;
    }

private:
    template <class Operation>
    EventCallback(std::optional<Engine::Lifetime> target, Operation operation,
                  std::function<void(const std::any&)> call)
        : m_target(target), m_call(std::move(call))
    {
        static_assert(sizeof operation <= sizeof m_operation);
        std::memcpy(m_operation.data(), &operation, sizeof operation);
    }

    std::optional<Engine::Lifetime> m_target;
    std::array<std::uintptr_t, 2> m_operation{};
    std::function<void(const std::any&)> m_call;
};

class EventDispatcher final : public SingletonMono<EventDispatcher>
{
public:
    void RegisterListener(Zendrik::ZKEventID eventID, EventCallback callback);
    void RegisterListener(std::string_view eventID, EventCallback callback);

    void PostEvent(Zendrik::ZKEventID eventID, const std::any& param = {});
    void PostEvent(std::string_view eventID, const std::any& param = {});

    // Takes out the last registration of the callback, if there is one.
    void RemoveListener(Zendrik::ZKEventID eventID, const EventCallback& callback);
    void RemoveListener(std::string_view eventID, const EventCallback& callback);

    void ClearAllListener();

private:
    void OnDestroy() override { ClearAllListener(); }

    std::map<Zendrik::ZKEventID, std::vector<EventCallback>> m_listenersZK;
    std::map<std::string, std::vector<EventCallback>, std::less<>> m_listenerString;
};

inline namespace EventDispatcherExtension
{
template <class Listener, class Id, class Operation>
void RegisterListener(Listener& listener, Id eventID, Operation operation)
{
    EventDispatcher::Instance().RegisterListener(eventID, EventCallback(listener, operation));
}

template <class Listener, class Id, class Operation>
void RemoveListener(Listener& listener, Id eventID, Operation operation)
{
    if (auto* bus = EventDispatcher::ExistingInstance())
        bus->RemoveListener(eventID, EventCallback(listener, operation));
}

template <class Sender, class Id>
void PostEvent(const Sender&, Id eventID, const std::any& param = {})
{
    EventDispatcher::Instance().PostEvent(eventID, param);
}
} // namespace EventDispatcherExtension
