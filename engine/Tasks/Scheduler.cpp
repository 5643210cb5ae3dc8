/*
 * Runs coroutines step by step. Start resumes a task at once, up to its first wait, where
 * Wait::await_suspend notes in the entry at m_current what it waits for; ResumeWaiting and
 * ResumeAtEndOfStep later continue the entries that are due. Stopping only marks an entry, and
 * Collect frees it.
 */
#include "engine/Tasks/Scheduler.h"

#include "engine/Core/Services.h"
#include "engine/Core/Time.h"

namespace Engine
{
namespace
{
// Twelve steps of 1/60 s are 0.2 s, though their sum falls short of the float 0.2f.
constexpr double TOLERANCE = 1e-6;

double Reading(Wait::Unit unit)
{
    switch (unit)
    {
    case Wait::Unit::ScaledSeconds: return Time::Now();
    case Wait::Unit::RealSeconds: return Time::RealNow();
    default: return static_cast<double>(Time::StepCount());
    }
}
} // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) const
{
    Scheduler::Running& running = *Use<Scheduler>().m_current;
    // This may be a nested task rather than the root, so the innermost one is resumed, and its end
    // passes control back to its caller.
    running.Waiter = waiter;
    running.Measure = Measure;
    running.Until = Reading(Measure) + Amount;
    running.WaitingSince = Time::StepCount();
}

RoutineId Scheduler::Start(Task task, const Tracked& owner, Kind kind)
{
    const RoutineId id{++m_lastId};
    // Each entry has its own allocation, so references to it hold when a task starts others and
    // the vector grows.
    Running& running = *m_running.emplace_back(new Running{std::move(task), id, owner.Life(), kind});
    running.Waiter = running.Root.m_coroutine;
    Resume(running);
    return id;
}

void Scheduler::Stop(RoutineId id)
{
    // Marked, not erased: a task may stop itself or another while ResumeIf walks the vector.
    for (const auto& running : m_running)
        running->IsOver |= running->Id == id;
}

void Scheduler::StopRoutinesOf(const Tracked& owner)
{
    for (const auto& running : m_running)
        running->IsOver |= running->Type == Kind::Routine && running->Owner == owner.Life();
}

void Scheduler::ResumeWaiting()
{
    ResumeIf([](const Running& running) {
        // The step check makes even Seconds(0) wait for a later step. Frames(1) awaited in step 10
        // has Until 11 and is due in step 11.
        return running.Measure != Wait::Unit::EndOfStep && Time::StepCount() > running.WaitingSince &&
               Reading(running.Measure) + TOLERANCE >= running.Until;
    });
}

void Scheduler::ResumeAtEndOfStep()
{
    ResumeIf([](const Running& running) { return running.Measure == Wait::Unit::EndOfStep; });
}

void Scheduler::ResumeIf(bool (*isDue)(const Running&))
{
    // By index: a task may start others.
    for (std::size_t i = 0, count = m_running.size(); i < count; ++i)
        if (Running& running = *m_running[i]; !running.IsOver && running.Owner.IsAlive() && isDue(running))
            Resume(running);
}

void Scheduler::Resume(Running& running)
{
    // A task can start another while it runs, so the outer one is put back afterwards for its own
    // next wait.
    Running* const outer = std::exchange(m_current, &running);
    running.Waiter.resume();
    running.IsOver |= running.Root.m_coroutine.done();
    m_current = outer;
}

void Scheduler::Collect()
{
    ENGINE_ASSERT(!m_current);
    std::erase_if(m_running, [](const auto& running) { return running->IsOver || !running->Owner.IsAlive(); });
}
} // namespace Engine
