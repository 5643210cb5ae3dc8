/*
 * Advances one 64-bit state per draw and maps the mixed bits onto integer or float ranges.
 */
#include "engine/Core/Random.h"

namespace Engine
{
std::uint64_t Random::Next()
{
    // SplitMix64
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int first, int end)
{
    if (end <= first)
        return first;
    // Widened before subtracting, because a span such as INT_MIN to INT_MAX overflows int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float low, float high)
{
    // A float holds 24-bit integers exactly.
    constexpr std::uint64_t LARGEST = (1 << 24) - 1;
    return low + (high - low) * (static_cast<float>(Next() & LARGEST) / LARGEST);
}
} // namespace Engine
