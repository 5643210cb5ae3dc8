/*
 * Builds the continue pop-up and runs its countdown. Setup has to come before the countdown can
 * close anything: it stores the run, refills the time and shows either the free button or the ad
 * one. Update then takes time off until zero, where closing ends the run. Both buttons lead to
 * ContinueGame, the free one at once and the ad one after its reward, and that closes the pop-up
 * without ending the run.
 */
#include "game/MainGame/Hud/UIPopUpContinue.h"

#include "engine/Core/Time.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Kit/Kit.h"
#include "game/MainGame/Run/MainGameSceneManager.h"
#include "game/MainGame/Run/TF_GamePlay.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr std::string_view TICK_SOUND = "event:/SoundFX/Count";

void BuildContinuePopUp(GameObject& root)
{
    auto& popup = root.Add<UIPopUpContinue>();
    Shade(root, 0.45f);
    BareButton(root, Handler(popup, OnButtonOutside));

    auto& offer = AddRect(root, "Offer", At::Center(0, 60).Size(760, 1000));
    offer.Add<TouchBlocker>();
    PopIn(offer);
    Label(offer, "Keep going?", Typo::TITLE.Sized(104), At::Top());

    auto& dial = AddRect(offer, "Dial", At::Top(0, -180).Size(520));
    Sunburst(dial, Palette::PINK.WithAlpha(0.5f), At::Center().Size(1000));
    Picture(dial, "UI/Hud/Dial", At::Fill());
    popup.m_fillCooldown = Picture(dial, "UI/Hud/DialRing", At::Fill());
    popup.m_fillCooldown->Mode = ImageMode::FilledRadial;
    Pulse(Icon(dial, "Heart", At::Center(0, -6).Size(330)).Object());
    popup.m_txtCooldown = Label(dial, "", Typo::HUGE_TITLE, At::Center(0, 10).Size(500, 180));

    // One place serves both buttons, as Setup shows one and hides the other.
    const Place action = At::Bottom(0, 70).Size(680, 170);
    popup.m_btnFreeContinue = PrimaryButton(offer, "Try again", Handler(popup, OnButtonFreeContinue), action).Object();
    popup.m_btnAdsContinue = AdButton(offer, "Continue", Handler(popup, OnButtonReviveAds), action).Object();
    popup.m_btnClosePopUp = TextButton(root, "No thanks", Typo::BOLD, {}, At::Center(0, -490));
}
} // namespace

const Template CONTINUE_POPUP("Prefabs/UI_PopUp_Continue", BuildContinuePopUp);

void UIPopUpContinue::Setup(TF_GamePlay& gameController)
{
    m_gameController = gameController;
    m_isViewingAds = false;
    m_isAutoClose = true;
    m_cooldownTime = m_timeClose;

    const bool isFree = !ProfileManager::Instance().IsTutorialSongCompleted();
    m_btnClosePopUp->Object().SetActive(false);
    m_btnFreeContinue->SetActive(isFree);
    m_btnAdsContinue->SetActive(!isFree);
    m_fillCooldown->FillAmount = 1;
    // Rounded up, 3.8 s shows as 4. Storing the 4 keeps Update from ticking for it again after the
    // tick below; its next tick comes at 3, once 0.8 s has passed.
    m_lastCountdownNumber = static_cast<int>(std::ceil(m_cooldownTime));
    m_txtCooldown->Value = std::to_string(m_lastCountdownNumber);
    SoundManager::Instance().PlaySound(TICK_SOUND, false);
    AdsManager::Instance().ShowBanner();
}

void UIPopUpContinue::Update()
{
    // The countdown stands still while an ad is awaited, and runs again if the ad fails.
    if (m_isViewingAds)
        return;
    // During the tutorial song no time is taken off here, so the pop-up waits however long the
    // player takes, and the ring stays full.
    if (!ProfileManager::Instance().IsTutorialSongCompleted())
    {
        m_txtCooldown->Value = "Continue";
        return;
    }

    // A press outside takes a whole second off and can leave the time below zero, so it is held at
    // 0 to keep the ring's fill from going negative.
    m_cooldownTime = std::max(0.0f, m_cooldownTime - Time::Delta());
    m_fillCooldown->FillAmount = m_cooldownTime / m_timeClose;
    const auto number = static_cast<int>(std::ceil(m_cooldownTime));
    m_txtCooldown->Value = std::to_string(number);
    // At 0 the first test fails, so no tick is played. A long frame or an outside press that jumps
    // from 3 to 1 plays one tick, not two.
    if (number > 0 && number != std::exchange(m_lastCountdownNumber, number))
        SoundManager::Instance().PlaySound(TICK_SOUND, false);
    m_btnClosePopUp->Object().SetActive(m_cooldownTime < 1);
    if (m_isAutoClose && m_cooldownTime <= 0)
        ClosePopUp(true, false);
}

void UIPopUpContinue::OnButtonReviveAds()
{
    // Marks the ad as awaited and, in the same step, turns away a second press, which would
    // otherwise request another ad.
    if (std::exchange(m_isViewingAds, true))
        return;
    const auto onReward = [this] {
        if (!Object().IsActive()) // closed while the ad was awaited: the run has ended
            return;
        TrackingManager::Instance().LogEvent(TrackingEventName::VIEW_ADS_TO_CONTINUE,
                                             TrackingEventParameterName::SONG_NAME,
                                             GameManager::Instance().CurrentSong->Name);
        ContinueGame();
    };
    const auto onFailure = [this] { m_isViewingAds = false; };
    AdsManager::Instance().ViewRewardedVideo(Guarded(*this, onReward), Guarded(*this, onFailure),
                                             AdsManager::TF_CONTINUE);
}

void UIPopUpContinue::ContinueGame()
{
    SoundManager::Instance().PlaySound("event:/SoundFX/Continued", false);
    m_gameController->ContinueGame(true);
    // Calls the base version by name: the override below would also call EndGame, and end the run
    // that has just been continued.
    UIPopUp::ClosePopUp(true, false);
    AdsManager::Instance().HideBanner();
}

void UIPopUpContinue::ClosePopUp(bool hasSound, bool closeByButtonBack)
{
    UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
    if (auto* sceneManager = Use<Scenes>().Find<MainGameSceneManager>())
        sceneManager->EndGame();
}
} // namespace Zendrik::Tunefurs
