// The cat's clips: the animator parameter that starts each, and how long it is.
#pragma once

#include "engine/Core/Math.h"
#include "framework/Namespace.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <vector>

namespace Zendrik::Tunefurs
{
// The spelling of each enumerator is the text sent to the animator: CatAnimParam::eatlong becomes
// "eatlong". Renaming one here changes the parameter that is asked for.
enum class CatAnimParam
{
    none,
    idle,
    idle2,
    idle3,
    eatlong,
    jump,
    lose,
    run,
    shop,
    eatlongdone,
    jumpdone,
    jumpidle1,
    jumpidle2,
    jumpidle3,
    fly
};
// An enumerator missing from this description would make ParamName fall back to "none".
BOOST_DESCRIBE_ENUM(CatAnimParam, none, idle, idle2, idle3, eatlong, jump, lose, run, shop, eatlongdone, jumpdone,
                    jumpidle1, jumpidle2, jumpidle3, fly)

enum class AnimParamType
{
    Trigger,
    Bool
};
BOOST_DESCRIBE_ENUM(AnimParamType, Trigger, Bool)

struct AnimationData
{
    // In seconds, as CatAnimation adds it to the clock and waits on it.
    float Duration = 0;
    float StartSpeed = 1;
    // With a range of 2 to 4 and a Duration of 1.5, an idle lasts between 3 and 6 seconds.
    Vec2 LoopingRange{0}; // the least and the most repetitions of an idle
    // CatAnimation resets a trigger before the next clip, whereas bools stay set until cleared by
    // name.
    AnimParamType ParamType = AnimParamType::Trigger;
};
BOOST_DESCRIBE_STRUCT(AnimationData, (), (Duration, StartSpeed, LoopingRange, ParamType))

struct CatAnimData : AnimationData
{
    CatAnimParam Param = CatAnimParam::none;

    const char* ParamName() const;
};
// Naming the base makes its described fields reachable through this type too.
BOOST_DESCRIBE_STRUCT(CatAnimData, (AnimationData), (Param))

struct CatAnimDataList
{
    static const CatAnimDataList& Instance();

    CatAnimData NormalIdle;
    // Must not be empty, since GetSpecialIdle picks from it.
    std::vector<CatAnimData> SpecialIdles;
    CatAnimData ShopState, Run, EatLong, EatLongDone, Jump, JumpDone, JumpIdle1, JumpIdle2, JumpIdle3, Lose, Fly;

    const CatAnimData& GetSpecialIdle() const;
};
BOOST_DESCRIBE_STRUCT(CatAnimDataList, (),
                      (NormalIdle, SpecialIdles, ShopState, Run, EatLong, EatLongDone, Jump, JumpDone, JumpIdle1,
                       JumpIdle2, JumpIdle3, Lose, Fly))
} // namespace Zendrik::Tunefurs
