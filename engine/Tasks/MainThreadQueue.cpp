/*
 * Gathers actions under a mutex and runs them in batches.
 */
#include "engine/Tasks/MainThreadQueue.h"

namespace Engine
{
void MainThreadQueue::Enqueue(Action action)
{
    const std::scoped_lock lock(m_mutex);
    m_pending.push_back(std::move(action));
}

void MainThreadQueue::RunPending()
{
    std::vector<Action> due;
    {
        const std::scoped_lock lock(m_mutex);
        // Running outside the lock lets an action enqueue another without deadlock; that one waits
        // for the next call.
        due.swap(m_pending);
    }
    for (const Action& action : due)
        action();
}
} // namespace Engine
