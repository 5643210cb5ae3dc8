/*
 * Turns the remote values into the limits and the drag of the cat.
 */
#include "game/MainGame/Cat/CatReach.h"

#include "game/MainGame/Cat/CatMovementConfig.h"

#include <cmath>

namespace Zendrik::Tunefurs
{
CatReach ReachFor(const RemoteConfigDataModel& remote)
{
    const CatMovementConfig& config = CatMovementConfig::Instance();
    const bool isNewRange = remote.VersionRangeMove != 0;
    const float left = isNewRange ? config.LeftLimitNew : config.LeftLimit;
    const float right = isNewRange ? config.RightLimitNew : config.RightLimit;
    float range = remote.RangeAddToPlayerPos;
    // The test is negated so that NaN fails it too. With limits of -2 and 2 a range of 1.5 passes
    // and gives -3.5 to 3.5, but -2 would bring both limits to 0 and falls back to the default.
    if (!(std::abs(range) < (right - left) / 2))
        range = RemoteConfigDataModel().RangeAddToPlayerPos;
    return {left - range, right + range};
}
} // namespace Zendrik::Tunefurs

namespace Zendrik::Tunefurs
{
CatSteering SteeringFor(const RemoteConfigDataModel& remote)
{
    return {.Reach = ReachFor(remote),
            .IsNewMove = remote.NewMove == 1,
            .PlayerSpeed = remote.PlayerSpeed2,
            .PlayerSpeedAccelerate = remote.PlayerSpeedAccelerate};
}
} // namespace Zendrik::Tunefurs
