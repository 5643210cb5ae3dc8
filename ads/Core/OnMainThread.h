// Wraps a callback for an SDK: called from any thread, it runs on the main one in the next frame, if its owner lives.
#pragma once

#include "engine/Core/Services.h"
#include "engine/Tasks/MainThreadQueue.h"
#include "framework/Namespace.h"

namespace Zendrik::Ads
{
template <class Function>
auto OnMainThread(const Tracked& owner, Function function)
{
    return [queue = &Use<MainThreadQueue>(), guarded = Guarded(owner, std::move(function))](auto... arguments) {
        queue->Enqueue([call = guarded, arguments...]() mutable { call(arguments...); });
    };
}

template <class Owner, class... Arguments>
auto OnMainThread(Owner& owner, void (Owner::*method)(Arguments...))
{
    return OnMainThread(owner, std::bind_front(method, &owner));
}
} // namespace Zendrik::Ads
