// Seeded randomness that is the same on every machine. The game's own source is the service: Use<Random>().
#pragma once

#include <cstdint>

namespace Engine
{
class Random
{
public:
    explicit Random(std::uint64_t seed = 1) : m_state(seed) {}

    std::uint64_t Next();

    // From `first` up to, not including, `end`; `first` when the range is empty.
    int Range(int first, int end);

    // From `low` to `high`, both included.
    float Range(float low, float high);

private:
    std::uint64_t m_state;
};
} // namespace Engine
