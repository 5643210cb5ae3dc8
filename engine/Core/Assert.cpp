/*
 * Prints the failed condition with its place to standard error, then aborts the process.
 */
#include "engine/Core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace Engine
{
void AssertionFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: broken invariant: %s\n", file, line, condition);
    std::abort();
}
} // namespace Engine
