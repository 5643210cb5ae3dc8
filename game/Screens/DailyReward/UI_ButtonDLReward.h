// One day of the reward calendar.
#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/Tween/Ease.h"
#include "framework/Namespace.h"
#include "game/Screens/DailyReward/DailyRewardDatabase.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Zendrik::Tunefurs
{
struct CatShopDatabase;
}

namespace Zendrik::DailyReward
{
struct TweenConfig
{
    float value; // a distance
    float duration;
    Ease ease;
};

class UI_ButtonDLReward final : public Component
{
public:
    Handle<Text> m_txtAmout;
    Handle<GameObject> m_currentObj;
    Handle<GameObject> m_unlockObj;
    Handle<GameObject> m_claimedObj;
    Handle<Image> m_icon;
    const Tunefurs::CatShopDatabase* m_catShopDatabase = nullptr;

    const RewardItem& Reward() const { return m_reward; }

    // `state` is below 0 for a day that has been claimed, 0 for the next one and above 0 for those to come.
    void Setup(const RewardItem& reward, int state, bool canClaimToday);
    void AnimateCollect(const TweenConfig& tweenMove);

private:
    void StampAsClaimed();

    RewardItem m_reward;
};

// The calendar's last day is the grand one, and as wide as a whole row.
UI_ButtonDLReward& RewardSlot(GameObject& calendar, int day, const RewardItem& reward, bool isGrand);
} // namespace Zendrik::DailyReward
