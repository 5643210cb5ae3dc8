/*
 * Keeps one clock that BeginStep advances and the getters read, so times and deltas hold still
 * between steps.
 */
#include "engine/Core/Time.h"

#include "engine/Core/ClassWide.h"

namespace Engine::Time
{
namespace
{
struct Clock
{
    double Now = 0;
    double RealNow = 0;
    double Lag = 0;
    float Delta = 0;
    float RealDelta = 0;
    float Scale = 1;
    bool IsHeld = false;
    std::int64_t StepCount = 0;
};

Clock& clock = ClassWide<Clock>();
} // namespace

double Now()
{
    return clock.Now;
}
float Delta()
{
    return clock.Delta;
}
double RealNow()
{
    return clock.RealNow;
}
float RealDelta()
{
    return clock.RealDelta;
}
std::int64_t StepCount()
{
    return clock.StepCount;
}
double Lag()
{
    return clock.Lag;
}
float Scale()
{
    return clock.Scale;
}
void SetScale(float scale)
{
    clock.Scale = scale;
}

// Kept apart from the scale, which therefore survives being held. Like SetScale, it takes effect
// at the next BeginStep.
void SetHeld(bool held)
{
    clock.IsHeld = held;
}

void BeginStep(double seconds, double lag)
{
    // With 0.02 seconds at scale 0.5, Delta becomes 0.01 and RealDelta 0.02.
    const double scaled = clock.IsHeld ? 0 : seconds * clock.Scale;
    clock.RealDelta = static_cast<float>(seconds);
    clock.RealNow += seconds;
    clock.Delta = static_cast<float>(scaled);
    clock.Now += scaled;
    clock.Lag = lag;
    ++clock.StepCount;
}
} // namespace Engine::Time
