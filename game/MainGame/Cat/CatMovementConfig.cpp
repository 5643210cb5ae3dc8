#include "game/MainGame/Cat/CatMovementConfig.h"

#include "game/MainGame/Level/Tuning.h"

namespace Zendrik::Tunefurs
{
namespace
{
auto& kept = ClassWide<std::optional<CatMovementConfig>>();
}

const CatMovementConfig& CatMovementConfig::Instance()
{
    return LoadOnce(kept, "CatMovementConfig");
}
} // namespace Zendrik::Tunefurs
