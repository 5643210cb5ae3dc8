// One pack of the calendar on each day that the player comes. It outlives scenes; its state is two preferences.
#pragma once

#include "engine/Core/ClassWide.h"
#include "engine/Scene/Component.h"
#include "framework/Namespace.h"
#include "game/Screens/DailyReward/DailyRewardDatabase.h"

namespace Zendrik::DailyReward
{
class DailyRewardController final : public Component
{
public:
    static constexpr const char* NEXT_REWARD_INDEX = "Next_Reward_Index";
    static constexpr const char* REWARD_CLAIM_DATETIME = "Reward_Claim_Datetime";

    // Null, with an error in the log, when none is alive.
    static DailyRewardController* Instance();
    static int NextRewardIndex();

    DailyRewardDatabase m_rewardData;

    const DailyRewardDatabase& RewardData() const { return m_rewardData; }
    bool IsDailyRewardReady() const;
    void ShowDailyRewardPopUp();
    void OnClaimReward(int multiplier, const RewardItem& reward);

protected:
    void Awake() override;

private:
    static inline auto& instance = ClassWide<Handle<DailyRewardController>>();
};

// For the start-up scene: a controller with the packaged calendar.
DailyRewardController& AddDailyRewardController(GameObject& scene);
} // namespace Zendrik::DailyReward
