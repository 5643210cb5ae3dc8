// The phone's vibration motor.
#pragma once

#include <array>
#include <cstddef>

namespace Services
{
enum class HapticStrength
{
    Light,
    Medium,
    Heavy
};

class Haptics
{
public:
    virtual ~Haptics() = default;
    virtual void Pulse(HapticStrength strength) = 0;
};

// A desktop has no motor, so this one counts the pulses that it was asked for.
class LocalHaptics final : public Haptics
{
public:
    void Pulse(HapticStrength strength) override { ++m_pulses[static_cast<std::size_t>(strength)]; }
    int Count(HapticStrength strength) const { return m_pulses[static_cast<std::size_t>(strength)]; }

private:
    std::array<int, 3> m_pulses{};
};
} // namespace Services
