/*
 * Owns the services, drives each frame and takes everything down in order. A frame is split into
 * equal steps, and each step runs scene changes, input, updates, physics and late updates in a
 * fixed sequence. Systems are services that also get called at set points of the frame. One
 * application can exist at a time, and App gives access to it.
 */
#include "engine/Scene/Application.h"

#include "engine/Core/ClassWide.h"
#include "engine/Core/Input.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/HookRunner.h"
#include "engine/Scene/Scenes.h"
#include "engine/Tasks/MainThreadQueue.h"
#include "engine/Tasks/Scheduler.h"
#include "engine/Tween/TweenPlayer.h"

namespace Engine
{
namespace
{
constinit Application* current = nullptr;
// Initialized at compile time, so that static RunAtLoad objects in other files can add to it
// before main, whatever order they are constructed in.
constinit std::vector<void (*)()> loadHooks;
} // namespace

Application& App()
{
    ENGINE_ASSERT(current);
    return *current;
}

RunAtLoad::RunAtLoad(void (*hook)())
{
    loadHooks.push_back(hook);
}

void Detail::AdoptService(std::shared_ptr<void> service, System* system, void (*forget)())
{
    App().m_services.push_back({std::move(service), forget});
    if (system)
        App().m_systems.push_back(system);
}

Application::Application()
{
    ENGINE_ASSERT(!current);
    current = this;
    Provide<MainThreadQueue>(); // first, so that it outlives every service that has a thread
}

Application::~Application()
{
    HookRunner::RunApplicationQuit();
    m_isShuttingDown = true;
    Use<Scenes>().CloseAll();
    Use<Scheduler>().Collect();
    // These pointers don't own their systems, so they go before the services do.
    m_systems.clear();

    // Class-wide values may hold on to what a service lent them, and a service's last act may set one.
    ClassWideValue::ResetAll();
    while (!m_services.empty())
    {
        // Newest first, so a service can still use those older than itself. It leaves the list
        // before it is released, and the loop rechecks the list, so a service added meanwhile is
        // released too.
        OwnedService newest = std::move(m_services.back());
        m_services.pop_back();
        newest.Service.reset();
        newest.Forget();
    }
    ClassWideValue::ResetAll();
    current = nullptr;
}

void Application::Start()
{
    Use<Scenes>().Open(0);
    Use<Scenes>().AdvanceRequest();
    for (const auto hook : loadHooks)
        hook();
}

template <class... Arguments>
void Application::CallSystems(void (System::*hook)(Arguments...), Arguments... arguments)
{
    // By index: a hook may be the first to use another system.
    for (std::size_t i = 0; i < m_systems.size(); ++i)
        (m_systems[i]->*hook)(arguments...);
}

void Application::SetPaused(bool paused)
{
    // Stores the new state and compares the old one, so setting the same state twice calls no
    // hooks.
    if (paused == std::exchange(m_isPaused, paused))
        return;
    HookRunner::RunApplicationPause(paused);
    CallSystems(&System::OnApplicationPause, paused);
}

void Application::RunFrame(double seconds)
{
    CallSystems(&System::BeginFrame, seconds);
    // A frame of two and a half MAX_STEP gives three steps, and one of no length still gives one.
    // The tiny subtraction keeps rounding from adding a step to an exact multiple.
    const int stepCount = std::max(1, static_cast<int>(std::ceil(seconds / MAX_STEP - 1e-9)));
    const double step = seconds / stepCount;
    // The lag is the time still to be simulated in this frame: two steps, one, then none. A pause
    // set during a step drops the remaining ones.
    for (int stepsLeft = stepCount - 1; stepsLeft >= 0 && !m_isPaused; --stepsLeft)
        RunStep(step, step * stepsLeft);
}

void Application::RunStep(double seconds, double lag)
{
    auto& scenes = Use<Scenes>();
    auto& hooks = Use<HookRunner>();
    auto& scheduler = Use<Scheduler>();

    Time::BeginStep(seconds, lag);
    scenes.AdvanceRequest();
    hooks.RunStart();

    Use<Input>().BeginStep();
    // Work queued for the main thread runs here, ahead of this step's updates.
    Use<MainThreadQueue>().RunPending();
    CallSystems(&System::BeginStep);

    hooks.RunStart();
    hooks.RunUpdate();
    scheduler.ResumeWaiting();
    Use<TweenPlayer>().Advance();

    hooks.RunPhysicsStep();
    Use<Physics>().Step();

    hooks.RunStart();
    hooks.RunLateUpdate();
    scheduler.ResumeAtEndOfStep();
    CallSystems(&System::EndStep);

    // Comes after all the hooks of the step, and before Collect, the same order as at shutdown.
    scenes.DestroyDoomed();
    scheduler.Collect();
}
} // namespace Engine
