/*
 * Every read of the movement settings goes through this one accessor.
 */
#include "game/MainGame/Cat/CatMovementConfig.h"

#include "engine/Storage/Resources.h"

namespace Zendrik::Tunefurs
{
// The record is looked up by its name.
const CatMovementConfig& CatMovementConfig::Instance()
{
    return KeptRecord<CatMovementConfig>("CatMovementConfig");
}
} // namespace Zendrik::Tunefurs
