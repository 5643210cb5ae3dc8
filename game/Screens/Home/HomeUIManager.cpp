#include "game/Screens/Home/HomeUIManager.h"

#include "framework/GameData/GameDataFilePath.h"
#include "framework/UI/UIPopUpManager.h"
#include "game/Data/CatShopDatabase.h"
#include "game/Screens/DailyReward/DailyRewardController.h"
#include "game/Screens/SongList/UIPopUpListSong.h"

namespace Zendrik::Tunefurs
{
void HomeUIManager::Start()
{
    UIPopUpManager::Instance().CreatePopUp<UIPopUpListSong>(GameDataFilePath::UI_POPUP_LISTSONG).SetUp(nullptr, {});
    if (auto* dailyReward = DailyReward::DailyRewardController::Instance();
        dailyReward && dailyReward->IsDailyRewardReady())
        dailyReward->ShowDailyRewardPopUp();
    GenCat();
}

void HomeUIManager::GenCat()
{
    database->CurrentCat().Model().Instantiate(*_posCat).Local = {};
}
} // namespace Zendrik::Tunefurs
