// The thread from which a stand-in SDK calls back, in the order in which the calls were posted.
#pragma once

#include "engine/Core/Callback.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Services
{
class CallbackThread
{
public:
    template <class Callback, class... Arguments>
    void Post(Callback callback, Arguments... arguments)
    {
        Enqueue(std::bind_front(std::move(callback), std::move(arguments)...));
    }

    void WaitUntilIdle();

private:
    void Enqueue(Engine::Action call);
    void Serve(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Engine::Action> m_calls; // the front one stays until it has run
    std::jthread m_thread{[this](std::stop_token stop) { Serve(stop); }};
};
} // namespace Services
