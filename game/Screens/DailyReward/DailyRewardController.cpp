/*
 * Gives out the packs of the calendar in order. The index of the next pack and the time of the
 * last claim are kept in preferences, where IsDailyRewardReady reads them and OnClaimReward moves
 * them on. OnClaimReward doesn't ask whether a pack is due, so its caller has to.
 */
#include "game/Screens/DailyReward/DailyRewardController.h"

#include "engine/Core/DateTime.h"
#include "engine/Core/Log.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/Resources.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/UI/UIPopUpManager.h"
#include "game/Screens/DailyReward/UI_PopUp_DailyReward.h"

namespace Zendrik::DailyReward
{
DailyRewardController* DailyRewardController::Instance()
{
    if (!instance)
        Log::Error("DailyRewardController instance is null!");
    return instance.Get();
}

int DailyRewardController::NextRewardIndex()
{
    // A missing or negative value counts as 0, the first pack.
    return std::max(Use<Preferences>().GetInt(NEXT_REWARD_INDEX, 0), 0);
}

void DailyRewardController::Awake()
{
    // The controller that is already alive stays, and a later one removes itself.
    if (instance)
        return Object().Destroy();
    instance = *this;
    Object().KeepAcrossScenes();
}

bool DailyRewardController::IsDailyRewardReady() const
{
    // The calendar doesn't start over: with 7 packs, the indices 0 to 6 can be claimed, and at 7
    // nothing is ready any more.
    if (!ProfileManager::Instance().CanShowDailyReward() || NextRewardIndex() >= m_rewardData.totalPack())
        return false;
    const std::optional<DateTime> lastClaim = ParseIso8601(Use<Preferences>().GetString(REWARD_CLAIM_DATETIME));
    // Dates are compared, not hours: after a claim at 23:50, the next pack is ready at 00:10. A
    // clock set back to an earlier day keeps it waiting. Without a readable time of a claim, the
    // player counts as never having claimed.
    return !lastClaim || DateOf(Use<WallClock>().Now()) > DateOf(*lastClaim);
}

void DailyRewardController::ShowDailyRewardPopUp()
{
    UIPopUpManager::Instance()
        .CreatePopUp<UI_PopUp_DailyReward>(GameDataFilePath::UI_POPUP_DAILYREWARD, PopUpAppearType::None,
                                           UIPopUpManager::APPEAR_TIME, Vec3(0), true, false, true)
        .Setup(*this);
}

void DailyRewardController::OnClaimReward(int multiplier, const RewardItem& reward)
{
    // The pack is the player's on disk before the claim is: a game closed between the two writes offers it again,
    // rather than having taken it away.
    auto& profile = ProfileManager::Instance();
    // The multiplier counts for coins alone: 50 coins at 2 pay 100. For a skin, the amount is an
    // id, and multiplying it would name another cat.
    if (reward.type == RewardType::Coin)
        profile.CurrencyCoinEarn(multiplier * reward.amount, "daily_reward", 0);
    else
    {
        profile.UnlockCat(reward.amount);
        profile.SetCurrentCatID(reward.amount);
    }
    profile.WriteNow();

    auto& preferences = Use<Preferences>();
    preferences.SetInt(NEXT_REWARD_INDEX, NextRewardIndex() + 1);
    preferences.SetString(REWARD_CLAIM_DATETIME, ToIso8601(Use<WallClock>().Now()));
    preferences.Save();
    // Posted last, so that listeners find the cat unlocked and the claim stored.
    if (reward.type == RewardType::Skin)
        PostEvent(*this, Tunefurs::TunefursEventID::OnPreviewCat, Tunefurs::CatPreview{reward.amount, false});
}

DailyRewardDatabase DailyRewardDatabase::Packaged()
{
    return RequireRecord<DailyRewardDatabase>("Database/DailyRewardDatabase");
}

DailyRewardController& AddDailyRewardController(GameObject& scene)
{
    auto& controller = scene.AddChild("DailyRewardController").Add<DailyRewardController>();
    controller.m_rewardData = DailyRewardDatabase::Packaged();
    return controller;
}
} // namespace Zendrik::DailyReward
