// The analytics service: events with typed parameters, and user properties.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Services
{
struct EventParameter
{
    EventParameter(std::string_view name, std::string_view text) : Name(name), Value(std::string(text)) {}
    EventParameter(std::string_view name, std::int64_t whole) : Name(name), Value(whole) {}
    EventParameter(std::string_view name, int whole) : Name(name), Value(std::int64_t{whole}) {}
    EventParameter(std::string_view name, double real) : Name(name), Value(real) {}

    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;
};

using EventParameters = std::vector<EventParameter>;

enum class Availability
{
    Available,
    Unavailable
};

class Analytics
{
public:
    virtual ~Analytics() = default;

    // Whether this device can run analytics and remote configuration. Answered later, on the main thread.
    virtual void CheckDependencies(std::function<void(Availability)> done) = 0;

    // Nothing is collected before this call.
    virtual void EnableCollection() = 0;

    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};
} // namespace Services
