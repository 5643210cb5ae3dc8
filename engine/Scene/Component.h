// A piece of behaviour on a GameObject. Its hooks run in this order:
//
//   Awake      once, when its object first becomes active; a scene or template is whole by then
//   OnEnable   whenever it comes to be enabled on an active object, the first time right after its own Awake
//   Start      once, before its first Update or LateUpdate
//   Update, PhysicsStep, OnTriggerEnter, OnTriggerStay, LateUpdate    in every step, as Application.h lays out
//   OnDisable  whenever it stops being enabled on an active object, and before it is destroyed
//   OnDestroy  at the end of the step in which it was destroyed, if it was ever awake
//
// Components take their turn by ExecutionOrder, and then in the order in which they were enabled.
#pragma once

#include "engine/Core/Handle.h"
#include "engine/Tasks/Task.h"

namespace Engine
{
class GameObject;
struct Contact;

class Component : public Tracked
{
public:
    virtual ~Component() = default;

    GameObject& Object() const { return *m_object; }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_isEnabled; }
    bool IsActiveAndEnabled() const { return m_isLive; }

    // Runs at once, up to its first wait. It ends when it is stopped, or its object is hidden or destroyed.
    RoutineId StartRoutine(Task task);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();

    // Like a routine, but only StopRoutine or this component's destruction ends it.
    RoutineId StartTask(Task task);

protected:
    Component() = default;

    virtual int ExecutionOrder() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void PhysicsStep() {}
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class HookRunner;
    friend class Physics;

    // Which of the per-step hooks a class overrides, so that the others cost nothing.
    struct StepHooks
    {
        bool Update = false;
        bool PhysicsStep = false;
        bool LateUpdate = false;
    };

    template <class T>
    static constexpr StepHooks StepHooksOf()
    {
        using Inherited = void (Component::*)();
        return {!requires {Inherited{&T::Update};
    }
    , !requires { Inherited{&T::PhysicsStep}; }
    , !requires { Inherited{&T::LateUpdate}; }
};
} // namespace Engine

void Refresh();

GameObject* m_object = nullptr;
StepHooks m_stepHooks;
bool m_isEnabled = true;
bool m_isAwake = false;
bool m_isLive = false;
bool m_hasStarted = false;
bool m_hasRoutines = false;
std::uint32_t m_timesEnabled = 0;
}
;
} // namespace Engine
