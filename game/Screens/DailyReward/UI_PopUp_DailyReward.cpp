/*
 * Builds the calendar popup from its template and carries out one claim on it. Setup has to run
 * first: it stores the controller, chooses the slot that is next in line and opens the lock if
 * that slot can be claimed. Both buttons then lead to OnClaim, the plain one directly and the
 * other after a rewarded video. OnClaim closes the lock again, hands the reward to the controller
 * and starts the routine that closes the popup.
 */
#include "game/Screens/DailyReward/UI_PopUp_DailyReward.h"

#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/GameManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Kit/Kit.h"
#include "game/Screens/DailyReward/DailyRewardController.h"

namespace Zendrik::DailyReward
{
namespace
{
// Distance of each claim button from the middle. Setup uses it again to put the plain button back
// beside the other, or at 0 when it stands alone.
constexpr float BUTTON_X = 212;

void BuildDailyReward(GameObject& root)
{
    auto& popup = root.Add<UI_PopUp_DailyReward>();
    popup.tweenMove = {.value = 150, .duration = 0.7f, .ease = Ease::OutCubic};
    popup.m_scaleUp = 1.05f;
    popup.m_scaleDuration = 0.55f;

    auto& card = Card(root, "Daily reward", Palette::PINK, At::Center(0, -50).Width(940));
    popup.m_btnClosePopUp = CloseButton(card);
    popup.m_txtHint = Paragraph(card, "");

    auto& calendar = WrappingRow(card, 22, At::Wide(50));
    const DailyRewardDatabase database = DailyRewardDatabase::Packaged();
    // Days count from 1 but packs and slots from 0, so day 1 shows pack 0. Pushing the slots in
    // day order lets Setup use one index for both.
    for (int day = 1; day <= database.totalPack(); ++day)
        popup.m_buttonRewards.push_back(
            RewardSlot(calendar, day, database.AllPacks()[day - 1].reward, day == database.totalPack()));

    auto& buttons = AddRect(card, "Buttons", At::Wide().Height(160));
    popup.m_btnClaim =
        PrimaryButton(buttons, "Claim", Handler(popup, OnButtonDefaultClaim), At::Bottom(-BUTTON_X).Size(400, 150));
    popup.m_btnClaimAds =
        AdButton(buttons, "Claim x2", Handler(popup, OnButtonAdsClaim), At::Bottom(BUTTON_X).Size(400, 150));
    popup.m_confetti = Confetti(card);
}

const Template DAILY_REWARD(GameDataFilePath::UI_POPUP_DAILYREWARD, BuildDailyReward);

void AnswerPress()
{
    SoundManager::Instance().PlayButtonSound();
    GameManager::Instance().OnTriggerVibration(ZKVibrationType::Light);
}
} // namespace

void UI_PopUp_DailyReward::Setup(DailyRewardController& controller)
{
    // Has to come before m_currentReward is replaced below: a repeated Setup could otherwise leave
    // the former slot at its enlarged scale.
    StopPulse();
    m_controller = controller;
    const std::vector<RewardPack>& packs = controller.RewardData().AllPacks();
    const bool isReady = controller.IsDailyRewardReady();
    const int index = DailyRewardController::NextRewardIndex();
    const bool isFinished = index >= std::ssize(packs);
    SetLock(!isReady);
    // The second argument is the distance from the next reward: with index 2, day 1 gets -2, day 3
    // gets 0 and day 4 gets 1. The third is false for just one slot, the next one while it can't
    // be claimed yet.
    for (int i = 0; i < std::ssize(packs); ++i)
        m_buttonRewards[i]->Setup(packs[i].reward, i - index, isReady || i != index);

    // isFinished is tested first because index then lies past the end of packs. Only a coin reward
    // can be doubled.
    const bool canDouble = !isFinished && packs[index].reward.type == RewardType::Coin;
    m_btnClaim->Object().Parent()->SetActive(!isFinished);
    m_btnClaim->Object().Local.Position.x = canDouble ? -BUTTON_X : 0;
    m_btnClaimAds->Object().SetActive(canDouble);
    m_txtHint->Value = isFinished ? "You have collected every gift!"
                       : isReady  ? "Today's gift is waiting for you!"
                                  : "Come back tomorrow for more!";
    if (isFinished)
        return;

    m_currentReward = m_buttonRewards[index];
    if (isReady)
        m_seqScale = ScaleTo(m_currentReward->Object(), Vec3(m_scaleUp), m_scaleDuration)
                         .SetEase(Ease::InOutSine)
                         .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void UI_PopUp_DailyReward::OnButtonDefaultClaim()
{
    if (m_isLock)
        return;
    AnswerPress();
    OnClaim(1);
}

void UI_PopUp_DailyReward::OnButtonAdsClaim()
{
    if (m_isLock)
        return;
    AnswerPress();
    // The lock stays open during the request, so if the reward callback never comes, the plain
    // claim can still be made.
    AdsManager::Instance().ViewRewardedVideo(Guarded(*this, [this] { OnAdWatched(); }), {}, AdsManager::X2_DAILY_REWARD,
                                             true);
}

void UI_PopUp_DailyReward::OnAdWatched()
{
    // The plain claim may have been made while the ad was on its way, and a day has only one pack.
    if (m_isLock)
        return;
    OnClaim(2);
    TrackingManager::Instance().LogEvent(TrackingEventName::VIEW_ADS_TO_DAILYREWARD);
}

void UI_PopUp_DailyReward::OnClaim(int bonusMul)
{
    // Locked before anything else, so that another press or a late ad callback stops at its own
    // m_isLock test.
    SetLock(true);
    StopPulse();
    m_currentReward->AnimateCollect(tweenMove);
    SetScreenPosition(m_confetti->Object(), ScreenPosition(m_currentReward->Object()));
    m_confetti->Play();
    m_controller->OnClaimReward(bonusMul, m_currentReward->Reward());
    // The routine is only started on an active popup; the reward has already gone to the
    // controller by then.
    if (Object().IsActive())
        StartRoutine(CloseAfterCollect());
}

Task UI_PopUp_DailyReward::CloseAfterCollect()
{
    // With the duration of 0.7 set by the builder, this waits 1.4 seconds.
    co_await RealSeconds(2 * tweenMove.duration);
    ClosePopUp(false, false);
}

void UI_PopUp_DailyReward::SetLock(bool isLock)
{
    m_isLock = isLock;
    m_btnClaim->Interactable = m_btnClaimAds->Interactable = !isLock;
}

void UI_PopUp_DailyReward::StopPulse()
{
    m_seqScale.Kill();
    // Killing the tween leaves the slot at whatever scale it had reached, so the scale is put back
    // to 1. The handle is null until Setup has first chosen a slot.
    if (m_currentReward)
        m_currentReward->Object().Local.Scale = Vec3(1);
}

void UI_PopUp_DailyReward::OnDisable()
{
    StopPulse();
}

void UI_PopUp_DailyReward::TrackingShowPopup()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_DAILYREWARD_SHOW);
}

void UI_PopUp_DailyReward::TrackingClosePopup()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_DAILYREWARD_CLOSE);
}
} // namespace Zendrik::DailyReward
