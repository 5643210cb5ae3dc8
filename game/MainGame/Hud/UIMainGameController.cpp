/*
 * Connects the HUD with the run. Notes, coins and lives arrive as events, upon which the
 * controller reads the current totals and updates the stars, praise and counters; the score is
 * instead followed in Update. In the other direction, the buttons switch the layers and tell the
 * game play object to start, pause, continue or resume. Start sets the state before the run, and
 * OffStatusBar the one during it.
 */
#include "game/MainGame/Hud/UIMainGameController.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Particles/CanvasParticles.h"
#include "engine/Render/Camera.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIExtensions.h"
#include "framework/UI/UIPopUpManager.h"
#include "game/MainGame/Hud/SpriteNumberDisplay.h"
#include "game/MainGame/Hud/UI_PopUp_Pause.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "game/MainGame/Themes/ObjectFx.h"
#include "game/MainGame/Themes/ThemesInGameDatabase.h"

#include <boost/describe/enum_to_string.hpp>

namespace Zendrik::Tunefurs
{
namespace
{
// A new effect starts 0.23 s after the last at the earliest and is out for 2 s, so about nine are
// in use at once (2 / 0.23 = 8.7) and ten cover it.
constexpr int TEXT_FX_COUNT = 10;
constexpr float TEXT_FX_INTERVAL = 0.23f;
constexpr float TEXT_FX_LIFE = 2;

void ShowAtNativeSize(Image& image, const SpriteRef& sprite)
{
    image.Picture = sprite;
    image.SetNativeSize();
}

// What a counter's label lies on.
GameObject& PillOf(const Text& label)
{
    return *label.Object().Parent();
}

bool IsPastTutorial()
{
    return ProfileManager::Instance().IsTutorialSongCompleted();
}
} // namespace

void UIMainGameController::OnEnable()
{
    RegisterListener(*this, TunefursEventID::OnTakedNote, &UIMainGameController::DisplayStarProgress);
    RegisterListener(*this, TunefursEventID::OnCollectCoin, &UIMainGameController::OnCollectCoin);
    RegisterListener(*this, TunefursEventID::OnChangeLifeAmount, &UIMainGameController::OnChangedLifeAmount);
    // The event tells of changes alone, so the present amount has to be fetched once by hand.
    OnChangedLifeAmount();
    _fxTextPool.PrepparePool(*m_fxText, TEXT_FX_COUNT);
    _fps->SetActive(false);
}

// Mirrors OnEnable: a listener left registered would be called on a disabled HUD, and registered
// twice after the next enabling.
void UIMainGameController::OnDisable()
{
    RemoveListener(*this, TunefursEventID::OnTakedNote, &UIMainGameController::DisplayStarProgress);
    RemoveListener(*this, TunefursEventID::OnCollectCoin, &UIMainGameController::OnCollectCoin);
    RemoveListener(*this, TunefursEventID::OnChangeLifeAmount, &UIMainGameController::OnChangedLifeAmount);
    StopAllRoutines();
}

void UIMainGameController::Start()
{
    m_uiGamePlay->SetActive(false);
    m_uiMenuHome->SetActive(true);
    m_btnPause->SetActive(false);
    m_btnResume->SetActive(false);
    m_handTut->SetActive(true);
    m_txtCoin->Value = "0";
    PillOf(*m_txtCoin).SetActive(false);
    m_uiMenu->SetActive(IsPastTutorial());
    SetUpStatusBar();
    _isContinueFromStateDie = false;
    StartRoutine(ShowProgressAfterAFrame());
}

Task UIMainGameController::ShowProgressAfterAFrame()
{
    co_await NextFrame();
    m_sliChallengeScore->Value = gamePlay->GetCurrentStarProgress();
}

void UIMainGameController::Update()
{
    // The shown score closes a fifth of the gap per frame: from 0 toward 10 it goes 2, 3.6, 4.88,
    // shown as 2, 4, 5. Rounding up lets it reach 10, where cutting off would hang at 9 while the
    // value creeps closer.
    _preScore = Lerp(_preScore, static_cast<float>(TF_GamePlay::SumScore), 0.2f);
    const auto shown = static_cast<int>(std::ceil(_preScore));
    // The texts are rewritten just when the whole number changes, not on every frame.
    if (shown != std::exchange(_preScoreInt, shown))
        m_txtScore->Value = m_txtScoreFade->Value = std::to_string(shown);
}

void UIMainGameController::SetUpStatusBar()
{
    const SongDataModel& song = *GameManager::Instance().CurrentSong;
    m_txtSongName->Value = song.Name;
    // The label is the enumerator's own name, or empty for a value that the enum doesn't describe.
    m_txtDifficulty->Value = boost::describe::enum_to_string(song.Difficult, "");
    for (int index = 0; const Handle<GameObject>& panel : difficultyPanels)
        panel->SetActive(index++ == static_cast<int>(song.Difficult));
    if (IsPastTutorial())
        AdsManager::Instance().ShowBanner();

    const ThemeDetailConfig& themes = ThemesInGameDatabase::Instance().ThemeDetailConfigCur();
    for (const Handle<Image>& star : m_imgStarNormal)
        ShowAtNativeSize(*star, themes.starOfff);
    m_slideRoot->Picture = themes.SlideOff;
    m_slideFill->Picture = themes.SlideOn;
}

// Shared by start and resume, so it may run several times in a run; moving the lives again just
// gives them the parent they already have.
void UIMainGameController::OffStatusBar()
{
    m_uiGamePlay->SetActive(true);
    m_uiMenuHome->SetActive(false);
    // During the tutorial song the run offers no pause button.
    m_btnPause->SetActive(IsPastTutorial());
    m_btnResume->SetActive(false);
    m_handTut->SetActive(false);
    m_statusBar->SetActive(false);
    // The lives leave the menu, which keeps clear of the banner, for their place above the coins.
    PillOf(*m_txtLife).SetParent(*PillOf(*m_txtCoin).Parent());
    AdsManager::Instance().HideBanner();
}

void UIMainGameController::OnButtonStartGame()
{
    OffStatusBar();
    gamePlay->StartGame(-1);
    PillOf(*m_txtCoin).SetActive(true);
    TrackingManager::Instance().LogSongStart(*GameManager::Instance().CurrentSong, "main", "normal");
}

void UIMainGameController::OnButtonPause()
{
    SoundManager::Instance().PlayButtonSound();
    // Checked before the popup is made: a press outside play gives the click sound and nothing
    // more.
    if (!TF_GamePlay::IsPlaying())
        return;
    UIPopUpManager::Instance().CreatePopUp<UI_PopUp_Pause>(GameDataFilePath::UI_POPUP_PAUSE).SetUp(*this);
    gamePlay->PauseGame();
    // OnButtonContinue posts the counterpart with canClick true; without it, listeners would still
    // take the popup as open.
    PostEvent(*this, TunefursEventID::OnActiveUIPopUp, PopUpActivity{.canClick = false});
}

void UIMainGameController::OnButtonContinue()
{
    SoundManager::Instance().PlayButtonSound();
    gamePlay->ContinueGame(false);
    PostEvent(*this, TunefursEventID::OnActiveUIPopUp, PopUpActivity{.canClick = true});
}

void UIMainGameController::ActiveButtonResume(bool isFromStateDie)
{
    m_btnPause->SetActive(false);
    m_btnResume->SetActive(true);
    m_handTut->SetActive(true);
    // Kept until the player touches the screen, when OnButtonResumeGame passes it on to tell a
    // revival from a plain pause.
    _isContinueFromStateDie = isFromStateDie;
}

void UIMainGameController::OnButtonResumeGame()
{
    OffStatusBar();
    gamePlay->ResumeGame(_isContinueFromStateDie);
}

void UIMainGameController::DisplayStarProgress()
{
    m_sliChallengeScore->Value = gamePlay->GetCurrentStarProgress();
    if (TF_GamePlay::CountPerfect == 0 && TF_GamePlay::CountGreat == 0) // a missed note has gone by: no praise for that
        return;
    // A Perfect streak wins over Great. With Great alone the count is 0, and DisplayNumber then
    // clears the row.
    ShowQuality(TF_GamePlay::CountPerfect > 0 ? m_sprPerfect : m_sprGreat);
    spriteNumberDisplay->DisplayNumber(TF_GamePlay::CountPerfect);
    // Picture and number follow each note, but the animation is held back twice: here by the
    // configured rate, and in DisplayQuality by 0.23 s. With a rate of 0.1, a note 0.15 s after a
    // pop passes here and is still stopped there.
    if (Time::Now() > m_nextTimeShowAnimPerfect)
    {
        DisplayQuality();
        m_nextTimeShowAnimPerfect = Time::Now() + TF_GameConfig::Instance().TxtPerfectRate;
    }
}

void UIMainGameController::ShowQuality(const SpriteRef& sprite)
{
    if (m_imgQuality->Picture != sprite)
        ShowAtNativeSize(*m_imgQuality, sprite);
}

void UIMainGameController::DisplayQuality()
{
    if (Time::Now() - _preTimePlayFxText < TEXT_FX_INTERVAL)
        return;
    _preTimePlayFxText = Time::Now();
    m_animPerfect->SetTrigger(ANIM_QUALITY_TRIGGER);
    ObjectFx& effect = _fxTextPool.Get(*m_fxText);
    // The effect lies under the pool's own parent, so it is placed by screen position and not by
    // copying local coordinates.
    SetScreenPosition(effect.Object(), ScreenPosition(m_imgQuality->Object()));
    _fxTextPool.ReturnToPoolWithDelayAsync(effect, TEXT_FX_LIFE);
}

// Puts the miss picture in place of the praise. The -1 empties the streak row, and the trigger is
// set directly, past both time limits, so that a miss is shown at once.
void UIMainGameController::HideTextQuality()
{
    ShowQuality(m_sprMissing);
    m_txtCountPerfect->Value.clear();
    spriteNumberDisplay->DisplayNumber(-1);
    m_animPerfect->SetTrigger(ANIM_QUALITY_TRIGGER);
}

void UIMainGameController::ProcessShowStar(int currentStar)
{
    // Stars count from 1, so star 3 is index 2. A 0 would wrap to a huge index, which at()
    // rejects.
    const auto index = static_cast<std::size_t>(currentStar - 1);
    m_objStarChallenge.at(index)->SetActive(true);
    ShowAtNativeSize(*m_imgStarNormal.at(index), ThemesInGameDatabase::Instance().ThemeDetailConfigCur().starOn);
}

void UIMainGameController::SetUpCoinTarget(Vec3 catPosition)
{
    // The coin icon has no depth of its own, so the cat's is used: with the camera at z = -4 and
    // the cat at 2, the point lies 6 in front of the camera. It fits the camera's place at the
    // time of the call.
    const float depth = std::abs(mainCam->Object().WorldPosition().z - catPosition.z);
    UICoinPosition = mainCam->ScreenToWorldPoint({ScreenPosition(*coinTarget), depth});
}

void UIMainGameController::ActiveCoinCollectedBar()
{
    m_btnPause->SetActive(false);
}

void UIMainGameController::OnCollectCoin()
{
    m_txtCoin->Value = std::to_string(TF_GamePlay::Coin);
    m_hitCoinFx->Play();
}

void UIMainGameController::OnChangedLifeAmount()
{
    m_txtLife->Value = std::to_string(ProfileManager::Instance().LifeAmount()) + "x";
}

void UIMainGameController::ImmortalCooldown(float time, Action onCooldownFinished)
{
    StartTask(CountDownProtection(time, std::move(onCooldownFinished)));
}

// Both parameters are taken by value because they must outlive the caller during the waits.
Task UIMainGameController::CountDownProtection(float time, Action onFinished)
{
    PillOf(*txtImmortalCooldown).SetActive(true);
    // Rounds up to whole seconds: 2.5 shows 3, 2, 1 and takes three seconds. With 0 or less the
    // loop is skipped and the callback runs right away.
    for (auto seconds = static_cast<int>(std::ceil(time)); seconds > 0; --seconds)
    {
        txtImmortalCooldown->Value = std::to_string(seconds);
        co_await Seconds(1);
    }
    txtImmortalCooldown->Value = "0";
    PillOf(*txtImmortalCooldown).SetActive(false);
    if (onFinished)
        onFinished();
}

Vec3 UIMainGameController::WorldToUISpace(const Canvas& canvas, Vec3 worldPosition)
{
    return UIExtensions::WorldToUISpace(canvas, worldPosition);
}
} // namespace Zendrik::Tunefurs
