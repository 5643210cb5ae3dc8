// Watches the fish on the road, and writes down when each is eaten.
#pragma once

#include "engine/Core/Handle.h"

#include <utility>
#include <vector>

namespace Zendrik::Tunefurs
{
class NoteFish;
}

namespace Drive
{
using namespace Engine;

struct TakenNote
{
    int IndexNote;
    float StartTime;
    double Clock;
};

class NoteLog final : public Tracked
{
public:
    NoteLog();

    // What was taken since the last call.
    std::vector<TakenNote> Drain() { return std::exchange(m_taken, {}); }

private:
    void Watch();
    void OnProgress();

    std::vector<Handle<Zendrik::Tunefurs::NoteFish>> m_watched;
    std::vector<TakenNote> m_taken;
};
} // namespace Drive
