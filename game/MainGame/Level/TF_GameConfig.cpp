/*
 * Serves the run's tuning by read-only reference from the record kept under its path.
 */
#include "game/MainGame/Level/TF_GameConfig.h"

#include "engine/Storage/Resources.h"

namespace Zendrik::Tunefurs
{
const TF_GameConfig& TF_GameConfig::Instance()
{
    return KeptRecord<TF_GameConfig>(PATH_TF_GAMECONFIG);
}
} // namespace Zendrik::Tunefurs
