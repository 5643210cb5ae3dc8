// The remote configuration: a text for each key, with the ways to read it.
#pragma once

#include "engine/Core/Result.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Services
{
class RemoteValue
{
public:
    explicit RemoteValue(std::string text = {}) : m_text(std::move(text)) {}

    const std::string& StringValue() const { return m_text; }

    // Each is absent when the text cannot be read that way. The empty text is false, but no number.
    std::optional<bool> BooleanValue() const;
    std::optional<std::int64_t> LongValue() const;
    std::optional<double> DoubleValue() const;

private:
    std::string m_text;
};

class RemoteConfig
{
public:
    virtual ~RemoteConfig() = default;

    // Answered later, on the main thread.
    virtual void FetchAndActivate(std::function<void(const Engine::Result<>&)> done) = 0;

    // Empty for a key that the service does not hold.
    virtual RemoteValue GetValue(std::string_view key) const = 0;
};
} // namespace Services
