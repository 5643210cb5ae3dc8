/*
 * Shifts a laid-out distance by the pool container's endLessStart, read anew at each call.
 */
#include "game/MainGame/Level/LevelDataModel.h"

#include "game/MainGame/Run/PoolContainer.h"

namespace Zendrik::Tunefurs
{
float BaseTileData::posZ() const
{
    return _posZ + PoolContainer::Instance->endLessStart;
}
} // namespace Zendrik::Tunefurs
