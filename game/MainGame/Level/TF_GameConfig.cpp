#include "game/MainGame/Level/TF_GameConfig.h"

#include "game/MainGame/Level/Tuning.h"

namespace Zendrik::Tunefurs
{
namespace
{
auto& kept = ClassWide<std::optional<TF_GameConfig>>();
}

const TF_GameConfig& TF_GameConfig::Instance()
{
    return LoadOnce(kept, PATH_TF_GAMECONFIG);
}
} // namespace Zendrik::Tunefurs
