/*
 * Opens the song list first and then the daily reward, if one is ready, and keeps a single cat
 * model in the room. Update compares the profile's cat with the one shown and has GenCat replace
 * the model when they differ.
 */
#include "game/Screens/Home/HomeUIManager.h"

#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/ProfileManager.h"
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

// The daily reward can give the player a new cat while the room is open.
void HomeUIManager::Update()
{
    if (ProfileManager::Instance().CurrentCatID() != m_shownCatID)
        GenCat();
}

void HomeUIManager::GenCat()
{
    if (m_cat)
        m_cat->Destroy();
    // Recorded here so that Update finds a match on the next frame and does not rebuild the cat.
    m_shownCatID = ProfileManager::Instance().CurrentCatID();
    GameObject& cat = database->CurrentCat().Model().Instantiate(*_posCat);
    // Clears the model's own placement, so that _posCat alone sets its position, turn and scale.
    cat.Local = {};
    m_cat = cat;
}
} // namespace Zendrik::Tunefurs
