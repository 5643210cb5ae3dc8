#include "engine/Core/Handle.h"

#include <vector>

namespace Engine
{
namespace
{
// Generations start at 1, so that an empty Lifetime matches no slot.
constinit std::vector<std::uint32_t> generations;
constinit std::vector<std::uint32_t> freeSlots;
} // namespace

bool Lifetime::IsAlive() const
{
    return Slot < generations.size() && generations[Slot] == Generation;
}

Tracked::Tracked()
{
    if (freeSlots.empty())
    {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    m_life = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked()
{
    ++generations[m_life.Slot];
    freeSlots.push_back(m_life.Slot);
}
} // namespace Engine
