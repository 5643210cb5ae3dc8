// Carries the game's reference screen size. The canvas scalers do the scaling, so it changes nothing itself.
#pragma once

#include "engine/Core/ClassWide.h"
#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
class ScaleWithScreen final : public Component
{
public:
    enum class ScaleMode
    {
        None,
        MatchWidth,
        MatchHeight,
        KeepWidth,
        KeepHeight,
        MatchWidthAndPortrait,
        MatchWidthAndKeepHeight,
        MatchHeightMax1
    };

    static constexpr float DEFAULT_SCREEN_SIZE_X = 1080;
    static constexpr float DEFAULT_SCREEN_SIZE_Y = 1920;
    static inline float& MULTIPLIER_SCALE_Y = ClassWide(1.0f);

    ScaleMode scaleMode = ScaleMode::None;
    float scaleFactor = 1;
    bool forceStop = false;
    bool checkWhenEnable = false;
    Handle<GameObject> envBG;

    void DoScale() {}
};
} // namespace Zendrik::Tunefurs
