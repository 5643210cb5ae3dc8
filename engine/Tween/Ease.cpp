/*
 * Maps a progress through the GLM easing function that belongs to the chosen curve. For example,
 * 0.5 becomes 0.25 with InQuad and 0.75 with OutQuad.
 */
#include "engine/Tween/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Engine
{
float Evaluate(Ease ease, float progress)
{
    // Answering here makes both ends exact for every curve, and keeps out of GLM values beyond 0
    // to 1, which its functions assert against.
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;

    switch (ease)
    {
    // Linear returns the progress itself, and so does a number that matches no curve.
    case Ease::Linear: break;
    case Ease::InSine: return glm::sineEaseIn(progress);
    case Ease::OutSine: return glm::sineEaseOut(progress);
    case Ease::InOutSine: return glm::sineEaseInOut(progress);
    case Ease::InQuad: return glm::quadraticEaseIn(progress);
    case Ease::OutQuad: return glm::quadraticEaseOut(progress);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(progress);
    case Ease::InCubic: return glm::cubicEaseIn(progress);
    case Ease::OutCubic: return glm::cubicEaseOut(progress);
    case Ease::InOutCubic: return glm::cubicEaseInOut(progress);
    // The back curves leave the range from 0 to 1 on their way, so mixed values overshoot for a
    // while.
    case Ease::InBack: return glm::backEaseIn(progress);
    case Ease::OutBack: return glm::backEaseOut(progress);
    case Ease::OutElastic: return glm::elasticEaseOut(progress);
    case Ease::OutBounce: return glm::bounceEaseOut(progress);
    case Ease::InOutBack: return glm::backEaseInOut(progress);
    }
    return progress;
}
} // namespace Engine
