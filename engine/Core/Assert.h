// Invariants that hold in every build. An expected failure is a Result, not an assertion.
#pragma once

namespace Engine
{
[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);
}

#define ENGINE_ASSERT(condition) ((condition) ? void() : ::Engine::AssertionFailed(#condition, __FILE__, __LINE__))
