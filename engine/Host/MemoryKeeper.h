// Keeps the process as small as what it holds. A service.
#pragma once

#include "engine/Core/Handle.h"

namespace Engine
{
class MemoryKeeper final : public Tracked
{
public:
    MemoryKeeper();
};
} // namespace Engine
