// Shows the reward calendar, and lets the day's pack be claimed: as it is, or doubled by an ad.
#pragma once

#include "engine/Tween/Tween.h"
#include "framework/UI/UIPopUp.h"
#include "game/Screens/DailyReward/UI_ButtonDLReward.h"

namespace Zendrik
{
class ConfettiBurst;
}

namespace Zendrik::DailyReward
{
class DailyRewardController;

class UI_PopUp_DailyReward final : public UIPopUp
{
public:
    // One slot a day, in day order: index 0 is day 1.
    std::vector<Handle<UI_ButtonDLReward>> m_buttonRewards;
    Handle<Button> m_btnClaim;
    Handle<Button> m_btnClaimAds;
    Handle<Text> m_txtHint;
    Handle<ConfettiBurst> m_confetti;
    // Shapes the collect animation; its duration also sets how long the popup stays open after a
    // claim.
    TweenConfig tweenMove{};
    float m_scaleUp = 1;
    float m_scaleDuration = 0;

    void Setup(DailyRewardController& controller);
    void OnButtonDefaultClaim();
    void OnButtonAdsClaim();

protected:
    void OnDisable() override;
    void TrackingShowPopup() override;
    void TrackingClosePopup() override;

private:
    void OnAdWatched();
    void OnClaim(int bonusMul);
    void SetLock(bool isLock);
    void StopPulse();
    Task CloseAfterCollect();

    // True until Setup finds a reward that can be claimed, and again from the moment of the claim.
    bool m_isLock = true;
    // The slot that a claim pays out. Setup leaves it unchanged when all gifts are collected.
    Handle<UI_ButtonDLReward> m_currentReward;
    Handle<DailyRewardController> m_controller;
    // Loops without end while a gift is waiting, so StopPulse has to kill it.
    Tween m_seqScale;
};
} // namespace Zendrik::DailyReward
