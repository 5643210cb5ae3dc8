/*
 * Finds the two keys around a time by binary search and blends them with a cubic that meets both
 * values and both slopes.
 */
#include "engine/Tween/Curve.h"

#include <algorithm>

namespace Engine
{
float Curve::Evaluate(float time) const
{
    if (Keys.empty())
        return 0;
    const auto to = std::ranges::upper_bound(Keys, time, {}, &CurveKey::Time);
    if (to == Keys.begin() || to == Keys.end())
        return to == Keys.begin() ? Keys.front().Value : Keys.back().Value;

    const auto from = std::prev(to);
    // Never zero, even with duplicate times: `to` is later than `time`, and `from` is not.
    const float span = to->Time - from->Time;
    const float t = (time - from->Time) / span;
    const float rest = 1 - t;
    // With level slopes, values 0 and 1 and t = 0.25, this gives 0.0625 * 2.5 = 0.15625.
    return from->Value + (to->Value - from->Value) * t * t * (3 - 2 * t) +
           span * t * rest * (from->Slope * rest - to->Slope * t);
}
} // namespace Engine
