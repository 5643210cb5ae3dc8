/*
 * Runs posted calls one at a time on a single thread; one condition variable serves both the
 * worker and those waiting for idle.
 */
#include "services/Ads/Local/CallbackThread.h"

namespace Services
{
void CallbackThread::Enqueue(Engine::Action call)
{
    const std::lock_guard lock(m_mutex);
    m_calls.push_back(std::move(call));
    m_changed.notify_all();
}

void CallbackThread::WaitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_calls.empty(); });
}

void CallbackThread::Serve(std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return !m_calls.empty(); }))
    {
        // The call runs unlocked, so it may post more. It stays queued meanwhile, so WaitUntilIdle
        // waits for it too.
        const Engine::Action& call = m_calls.front();
        lock.unlock();
        call();
        lock.lock();
        m_calls.pop_front();
        m_changed.notify_all();
    }
}
} // namespace Services
