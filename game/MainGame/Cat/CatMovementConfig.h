// How far the cat may go to either side, and how it jumps.
#pragma once

#include "engine/Tween/Curve.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
struct CatMovementConfig
{
    static const CatMovementConfig& Instance();

    float SwipeSpeed = 0;
    float LeftLimit = 0;
    float RightLimit = 0;
    float LeftLimitNew = 0;
    float RightLimitNew = 0;
    float BaseJumpHeight = 0;
    float MinJumpHeight = 0;
    float MaxJumpHeight = 0;
    float RatioIncreaseHeight = 0; // for each note slot that a jump lasts
    float ShortJumpDuration = 0;
    float NormalJumpDuration = 0;
    Curve ShortJumpCurve;
    Curve NormalJumpCurve;
    Curve LongJumpCurve;
    float DragViewWidth = 0; // world units that the width of the screen stands for in a drag
};
BOOST_DESCRIBE_STRUCT(CatMovementConfig, (),
                      (SwipeSpeed, LeftLimit, RightLimit, LeftLimitNew, RightLimitNew, BaseJumpHeight, MinJumpHeight,
                       MaxJumpHeight, RatioIncreaseHeight, ShortJumpDuration, NormalJumpDuration, ShortJumpCurve,
                       NormalJumpCurve, LongJumpCurve, DragViewWidth))
} // namespace Zendrik::Tunefurs
