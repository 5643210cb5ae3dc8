// One launch of the game. It owns the scenes, the clock and the services; destroying it ends them all and returns
// every class-wide value to its start. There is at most one at a time.
//
// A frame is System::BeginFrame and then one or more steps of at most MAX_STEP seconds. A step runs, in order:
//   1. the scene change that was asked for, if any, and Start: no touch reaches a scene that has not started
//   2. input, the main-thread queue, System::BeginStep
//   3. Start of the components that are new, then Update
//   4. routines whose wait is over, then tweens
//   5. PhysicsStep, falling bodies, contacts
//   6. Start of the components that are new, then LateUpdate
//   7. routines that wait for the end of the frame, System::EndStep
//   8. the destruction of whatever was destroyed
#pragma once

#include "engine/Core/Services.h"

#include <vector>

namespace Engine
{
class Application
{
public:
    static constexpr double MAX_STEP = 1.0 / 50;

    Application();
    Application(const Application&) = delete;
    ~Application();

    // Opens the scene of build index 0 and runs the RunAtLoad hooks. The services must have been provided.
    void Start();

    void RunFrame(double seconds);

    // In the background no step runs and game time stands still.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_isPaused; }

    // Asks the host to close the game after this frame.
    void Quit() { m_wantsToQuit = true; }
    bool WantsToQuit() const { return m_wantsToQuit; }

    // True in the disable and destroy hooks of the last scene.
    bool IsShuttingDown() const { return m_isShuttingDown; }

private:
    friend void Detail::AdoptService(std::shared_ptr<void>, System*, void (*)());

    struct OwnedService
    {
        std::shared_ptr<void> Service;
        void (*Forget)();
    };

    void RunStep(double seconds, double lag);

    template <class... Arguments>
    void CallSystems(void (System::*hook)(Arguments...), Arguments... arguments);

    std::vector<OwnedService> m_services;
    std::vector<System*> m_systems;
    bool m_isPaused = false;
    bool m_wantsToQuit = false;
    bool m_isShuttingDown = false;
};

Application& App();

// At namespace scope: runs `hook` once in every launch, after the first scene's creation hooks and before its Start.
struct RunAtLoad
{
    explicit RunAtLoad(void (*hook)());
};
} // namespace Engine
