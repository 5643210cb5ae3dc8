// The Application's services, by type: Use<Audio>().Play(...).
// The host provides those that have a choice of back end; one that needs nothing is made on first use.
#pragma once

#include "engine/Core/Assert.h"

#include <memory>
#include <type_traits>

namespace Engine
{
// A service that takes part in the frame. Application.h says when each hook runs.
class System
{
public:
    virtual ~System() = default;

    virtual void BeginFrame(double /*seconds*/) {}
    virtual void BeginStep() {}
    virtual void EndStep() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
};

namespace Detail
{
template <class T>
inline T* service = nullptr;

void AdoptService(std::shared_ptr<void> service, System* system, void (*forget)());
} // namespace Detail

// Provide<FileSystem, DiskFileSystem>(folder) serves an interface; Provide<Input>() serves a class as itself.
// Services are destroyed after the scenes, the newest first.
template <class Interface, class Implementation = Interface, class... Arguments>
Implementation& Provide(Arguments&&... arguments)
{
    ENGINE_ASSERT(!Detail::service<Interface>);
    auto owned = std::make_shared<Implementation>(std::forward<Arguments>(arguments)...);
    Implementation& made = *owned;
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, Implementation>)
        system = &made;
    Detail::service<Interface> = &made;
    Detail::AdoptService(std::move(owned), system, [] { Detail::service<Interface> = nullptr; });
    return made;
}

// Null when nothing has provided or used T yet.
template <class T>
T* TryUse()
{
    return Detail::service<T>;
}

template <class T>
T& Use()
{
    if constexpr (std::is_default_constructible_v<T>)
        if (!Detail::service<T>)
            Provide<T>();
    ENGINE_ASSERT(Detail::service<T>);
    return *Detail::service<T>;
}
} // namespace Engine
