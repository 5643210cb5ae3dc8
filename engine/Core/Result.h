// The outcome of something that may be expected to fail: a value, or a message that says why there is none.
#pragma once

#include "engine/Core/Assert.h"

#include <optional>
#include <string>
#include <utility>

namespace Engine
{
struct Failure
{
    std::string Message;
};

template <class T = void>
class [[nodiscard]] Result
{
public:
    // Both constructors are implicit, so a function can return either a plain value or a Failure.
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_error(std::move(failure.Message)) {}

    explicit operator bool() const { return m_value.has_value(); }
    // Empty after a success.
    const std::string& Error() const { return m_error; }

    // The comma runs the check before the optional is dereferenced; both forms of operator* come
    // through here.
    T* operator->() { return ENGINE_ASSERT(m_value), &*m_value; }
    const T* operator->() const { return ENGINE_ASSERT(m_value), &*m_value; }
    T& operator*() & { return *operator->(); }
    const T& operator*() const& { return *operator->(); }
    // Returns by value, so that dereferencing a temporary Result leaves no reference into it.
    T operator*() && { return std::move(*operator->()); }
    T ValueOr(T fallback) && { return std::move(m_value).value_or(std::move(fallback)); }

private:
    std::optional<T> m_value;
    std::string m_error;
};

template <>
class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Failure failure) : m_error(std::move(failure.Message)), m_failed(true) {}

    explicit operator bool() const { return !m_failed; }
    const std::string& Error() const { return m_error; }

private:
    std::string m_error;
    // A flag of its own, since a Failure with an empty message is still a failure.
    bool m_failed = false;
};
} // namespace Engine
