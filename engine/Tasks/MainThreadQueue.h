// Actions that run on the main thread at the start of the next step, in the order in which they came. A service.
#pragma once

#include "engine/Core/Callback.h"

#include <mutex>

namespace Engine
{
class MainThreadQueue
{
public:
    // May be called from any thread.
    void Enqueue(Action action);

    // For the Application alone.
    void RunPending();

private:
    std::mutex m_mutex;
    std::vector<Action> m_pending;
};
} // namespace Engine
