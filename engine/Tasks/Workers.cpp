/*
 * Lets up to two threads, started as jobs arrive, take work from one queue in order. Run adds a
 * job; Serve does its work without holding the lock and passes its completion to the
 * MainThreadQueue; WaitUntilIdle waits for the count of unfinished jobs to reach zero. One mutex
 * guards the queue and the count, and one condition variable signals changes to both.
 */
#include "engine/Tasks/Workers.h"

#include "engine/Core/Services.h"
#include "engine/Tasks/MainThreadQueue.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace Engine
{
struct Workers::Pool
{
    static constexpr std::size_t THREAD_COUNT = 2;

    struct Job
    {
        Action Work;
        Action Done;
    };

    void Serve(std::stop_token stop)
    {
        std::unique_lock lock(Mutex);
        // The wait can return true after a stop request if jobs remain, so the second test is what
        // drops them.
        while (Changed.wait(lock, stop, [this] { return !Jobs.empty(); }) && !stop.stop_requested())
        {
            Job job = std::move(Jobs.front());
            Jobs.pop_front();
            lock.unlock();
            // The exchange destroys the work and its captures on this thread, before the
            // completion is queued.
            std::exchange(job.Work, nullptr)();
            Results.Enqueue(std::move(job.Done));
            lock.lock();
            // Counted down only after the completion is queued; the other order would let
            // WaitUntilIdle return too early.
            --Unfinished;
            Changed.notify_all();
        }
    }

    MainThreadQueue& Results = Use<MainThreadQueue>();
    std::mutex Mutex;
    std::condition_variable_any Changed;
    std::deque<Job> Jobs;
    int Unfinished = 0;
    std::vector<std::jthread> Threads; // last, so that they are joined first
};

Workers::Workers() : m_pool(std::make_unique<Pool>()) {}

Workers::~Workers() = default;

void Workers::Run(Action work, Action done)
{
    const std::scoped_lock lock(m_pool->Mutex);
    m_pool->Jobs.push_back({std::move(work), std::move(done)});
    ++m_pool->Unfinished;
    if (m_pool->Threads.size() < Pool::THREAD_COUNT)
        m_pool->Threads.emplace_back([pool = m_pool.get()](std::stop_token stop) { pool->Serve(stop); });
    m_pool->Changed.notify_all();
}

void Workers::WaitUntilIdle()
{
    std::unique_lock lock(m_pool->Mutex);
    m_pool->Changed.wait(lock, [this] { return m_pool->Unfinished == 0; });
}
} // namespace Engine
