// Generation-checked references: a Handle reads as empty once its target is destroyed. Main thread only.
#pragma once

#include "engine/Core/Assert.h"

#include <compare>
#include <cstddef>
#include <cstdint>

namespace Engine
{
// Names one life of one object. No two objects of a process ever share it.
struct Lifetime
{
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    bool IsAlive() const;
    friend auto operator<=>(const Lifetime&, const Lifetime&) = default;
};

// Base of whatever a handle can point at.
class Tracked
{
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime Life() const { return m_life; }

protected:
    Tracked();
    ~Tracked();

private:
    Lifetime m_life;
};

template <class T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : m_target(&target), m_life(target.Life()) {}
    Handle(T* target) : m_target(target), m_life(target ? target->Life() : Lifetime{}) {}

    T* Get() const { return m_life.IsAlive() ? m_target : nullptr; }
    explicit operator bool() const { return m_life.IsAlive(); }

    // For a target that is known to be alive, such as another piece of the same template.
    T* operator->() const { return ENGINE_ASSERT(m_life.IsAlive()), m_target; }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* m_target = nullptr;
    Lifetime m_life;
};
} // namespace Engine
