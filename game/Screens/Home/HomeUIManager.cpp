#include "game/Screens/Home/HomeUIManager.h"

#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/UI/UIPopUpManager.h"
#include "game/Data/CatShopDatabase.h"
#include "game/Screens/DailyReward/DailyRewardController.h"
#include "game/Screens/SongList/UIPopUpListSong.h"

#include <algorithm>

namespace Zendrik::Tunefurs
{
namespace
{
// The first free cat stands in for one that the catalogue lacks.
const CatShopModel& CurrentCat(const CatShopDatabase& database)
{
    if (const CatShopModel* cat = database.GetCat(ProfileManager::Instance().CurrentCatID()))
        return *cat;
    const auto isFree = [](const CatShopModel& cat) { return cat.Price.Type == PriceType::Free; };
    const auto free = std::ranges::find_if(database.ListCats, isFree);
    ENGINE_ASSERT(free != database.ListCats.end());
    return *free;
}
} // namespace

void HomeUIManager::Start()
{
    UIPopUpManager::Instance().CreatePopUp<UIPopUpListSong>(GameDataFilePath::UI_POPUP_LISTSONG).SetUp(nullptr, {});
    if (auto* dailyReward = DailyReward::DailyRewardController::Instance(); dailyReward && dailyReward->IsDailyRewardReady())
        dailyReward->ShowDailyRewardPopUp();
    GenCat();
}

void HomeUIManager::GenCat()
{
    Template::Get(GameDataFilePath::CAT_SKIN_PATH + CurrentCat(*database).ModelName).Instantiate(*_posCat).Local = {};
}
} // namespace Zendrik::Tunefurs
