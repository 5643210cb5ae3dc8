// Owns the running tasks and resumes each when its wait is over. A service; components are its front.
#pragma once

#include "engine/Core/Handle.h"
#include "engine/Tasks/Task.h"

#include <memory>
#include <vector>

namespace Engine
{
class Scheduler
{
public:
    enum class Kind
    {
        Routine,
        Task
    };

    RoutineId Start(Task task, const Tracked& owner, Kind kind);
    void Stop(RoutineId id);
    void StopRoutinesOf(const Tracked& owner);

    void ResumeWaiting();
    void ResumeAtEndOfStep();

    // Frees what has ended, been stopped or lost its owner. No task may be running.
    void Collect();

private:
    friend struct Wait;

    struct Running
    {
        Task Root;
        RoutineId Id;
        Lifetime Owner;
        Kind Type;
        bool IsOver = false;

        std::coroutine_handle<> Waiter;
        Wait::Unit Measure = Wait::Unit::Steps;
        double Until = 0;
        std::int64_t WaitingSince = 0;
    };

    void Resume(Running& running);
    void ResumeIf(bool (*isDue)(const Running&));

    std::vector<std::unique_ptr<Running>> m_running;
    Running* m_current = nullptr;
    std::uint64_t m_lastId = 0;
};
} // namespace Engine
