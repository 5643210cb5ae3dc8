// Penner's easing curves. The numbers are stored in assets.
#pragma once

namespace Engine
{
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    InOutBack
};

// 0 at progress 0 and 1 at progress 1.
float Evaluate(Ease ease, float progress);
} // namespace Engine
