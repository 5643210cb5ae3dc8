// Threads for slow work, whose results come back through the main-thread queue. A service.
#pragma once

#include "engine/Core/Callback.h"

#include <memory>

namespace Engine
{
class Workers
{
public:
    Workers();
    ~Workers(); // finishes the work that has begun and drops the rest

    // `work` runs on another thread and must touch no object or handle; `done` then runs on the main thread.
    void Run(Action work, Action done);

    // The same, handing the value that `work` returns to `done`.
    template <class Work, class Done>
    void Compute(Work work, Done done)
    {
        auto result = std::make_shared<std::unique_ptr<decltype(work())>>();
        Run([result, work = std::move(work)]() mutable { *result = std::make_unique<decltype(work())>(work()); },
            [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }

    // Blocks until every result is in the main-thread queue, for a clock that must not run ahead of the work.
    void WaitUntilIdle();

private:
    struct Pool;
    std::unique_ptr<Pool> m_pool;
};
} // namespace Engine
