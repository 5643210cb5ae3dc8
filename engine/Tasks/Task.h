// A coroutine that is resumed by the frame loop. It does nothing until a component starts it or a task awaits it:
//
//     Task Door::CloseLater(float seconds)    // take parameters by value: they must outlive the first wait
//     {
//         co_await Seconds(seconds);          // never resumes if the door is destroyed first
//         co_await Swing();
//     }
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine
{
enum class RoutineId : std::uint64_t
{
    None
};

class [[nodiscard]] Task
{
public:
    struct promise_type
    {
        struct ResumeCaller : std::suspend_always
        {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept
            {
                return finished.promise().Caller;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::coroutine_handle<> Caller = std::noop_coroutine();
    };

    Task(Task&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
    ~Task()
    {
        if (m_coroutine)
            m_coroutine.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller)
    {
        m_coroutine.promise().Caller = caller;
        return m_coroutine;
    }
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_coroutine;
};

// What a task can wait for. Except for EndOfFrame, a wait ends in a later step at the earliest.
// A condition is awaited by `while (!condition) co_await NextFrame();`.
struct [[nodiscard]] Wait : std::suspend_always
{
    enum class Unit
    {
        Steps,
        ScaledSeconds,
        RealSeconds,
        EndOfStep
    };

    Wait(Unit unit, double amount) : Measure(unit), Amount(amount) {}
    void await_suspend(std::coroutine_handle<> waiter) const;

    Unit Measure;
    double Amount;
};

inline Wait Frames(int count)
{
    return {Wait::Unit::Steps, static_cast<double>(count)};
}
inline Wait NextFrame()
{
    return Frames(1);
}
inline Wait Seconds(double seconds)
{
    return {Wait::Unit::ScaledSeconds, seconds};
}
inline Wait RealSeconds(double seconds)
{
    return {Wait::Unit::RealSeconds, seconds};
}
inline Wait EndOfFrame()
{
    return {Wait::Unit::EndOfStep, 0};
}
} // namespace Engine
