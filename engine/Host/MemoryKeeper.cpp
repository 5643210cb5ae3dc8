#include "engine/Host/MemoryKeeper.h"

#include "engine/Core/Services.h"
#include "engine/Scene/Scenes.h"

#include <malloc.h>

namespace Engine
{
MemoryKeeper::MemoryKeeper()
{
    // Left to itself, the allocator learns to keep blocks as large as a decoded song, and several for each thread.
    constexpr int LARGE_BLOCK = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);

    // A software renderer frees megabytes in every frame and wants them again, so the rest goes back between scenes.
    mallopt(M_TRIM_THRESHOLD, 8 * LARGE_BLOCK);
    Use<Scenes>().SceneLoaded.Add(*this, [](const SceneDefinition&) { malloc_trim(0); });
}
} // namespace Engine
