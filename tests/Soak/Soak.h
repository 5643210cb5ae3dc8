// The tests that try to break the game run briefly in ./test, and at full length under tools/soak.
#pragma once

#include <cstdlib>

inline int SoakLength(int brief, int full)
{
    return std::getenv("TUNEFURS_SOAK") ? full : brief;
}
