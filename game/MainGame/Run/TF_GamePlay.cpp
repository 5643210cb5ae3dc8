/*
 * Takes a run from its loaded level to the game-over event. OnLoadSongCompleted resets the record
 * and sets up speed, notes and start box; StartGame sets the state to Playing, and the events
 * registered in OnEnable carry the run on. Each note taken or missed updates the class-wide record
 * first and posts OnTakedNote afterwards, so that listeners read the new counts. A death spends a
 * life or ends the run, while a finished song ends it once the coins are collected.
 */
#include "game/MainGame/Run/TF_GamePlay.h"

#include "engine/Core/Time.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "game/MainGame/Cat/CatAnimation.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Hud/UIMainGameController.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Notes/NoteFish.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Run/SpeedGameController.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr int MAX_PERFECT_BONUS = 20;
constexpr float PROTECTION_SECONDS = 3;
constexpr float APPLAUSE_DELAY = 1;
constexpr float RUN_OUT_SECONDS = 3;
constexpr float FIRST_USER_SECONDS = 15;
} // namespace

// The record still holds the last run, for its result screen. This scene has no run until its level is loaded, and
// may never have one when the chart is refused.
void TF_GamePlay::Awake()
{
    MaxPerfectNote = 0;
    ResetGame();
    // Has to follow ResetGame, which sets Initialized. NoteCount stays 0 until a level arrives,
    // and StartGame does nothing while it is.
    CurrentState = GameState::None;
}

void TF_GamePlay::OnEnable()
{
    RegisterListener(*this, TunefursEventID::OnStartMusic, &TF_GamePlay::OnStartMusic);
    RegisterListener(*this, TunefursEventID::OnLoopEndlessMode, &TF_GamePlay::OnLoopEndlessMode);
    RegisterListener(*this, TunefursEventID::OnStartNewRound, &TF_GamePlay::OnStartNewRound);
    RegisterListener(*this, TunefursEventID::OnFinishMusic, &TF_GamePlay::OnFinishMusic);
    RegisterListener(*this, TunefursEventID::OnMissingNote, &TF_GamePlay::OnMissingNote);
    RegisterListener(*this, TunefursEventID::OnCatDie, &TF_GamePlay::OnCatDie);
    RegisterListener(*this, TunefursEventID::OnFinishCollectCoin, &TF_GamePlay::OnFinishCollectCoin);
    RegisterListener(*this, TunefursEventID::OnChangeTheme, &TF_GamePlay::OnChangeTheme);
}

void TF_GamePlay::OnDisable()
{
    RemoveListener(*this, TunefursEventID::OnStartMusic, &TF_GamePlay::OnStartMusic);
    RemoveListener(*this, TunefursEventID::OnLoopEndlessMode, &TF_GamePlay::OnLoopEndlessMode);
    RemoveListener(*this, TunefursEventID::OnStartNewRound, &TF_GamePlay::OnStartNewRound);
    RemoveListener(*this, TunefursEventID::OnFinishMusic, &TF_GamePlay::OnFinishMusic);
    RemoveListener(*this, TunefursEventID::OnMissingNote, &TF_GamePlay::OnMissingNote);
    RemoveListener(*this, TunefursEventID::OnCatDie, &TF_GamePlay::OnCatDie);
    RemoveListener(*this, TunefursEventID::OnFinishCollectCoin, &TF_GamePlay::OnFinishCollectCoin);
    RemoveListener(*this, TunefursEventID::OnChangeTheme, &TF_GamePlay::OnChangeTheme);
}

void TF_GamePlay::Start()
{
    m_isFirstTime = GameManager::Instance().IsFirstTime;
    if (m_isFirstTime)
        TrackingManager::Instance().LogEvent(TrackingEventName::FIRST_GAME_START);
    SoundManager::Instance().UpdateMusicLatency();
}

void TF_GamePlay::OnApplicationPause(bool paused)
{
    // Only the way out is handled; coming back to the application changes nothing here.
    if (paused)
        m_uiController->OnButtonPause();
}

void TF_GamePlay::TrackingFirstUserStart()
{
    if (!m_isFirstTime)
        return;
    // Adds one frame's time per call, so it is meant to be called once a frame, and only frames
    // with a call count towards the 15 seconds. Clearing m_isFirstTime below makes the event a
    // single one.
    m_timeCountFirstTime += Time::Delta();
    if (m_timeCountFirstTime < FIRST_USER_SECONDS)
        return;
    TrackingManager::Instance().LogEvent(TrackingEventName::FIRST_USER_START);
    m_isFirstTime = false;
    GameManager::Instance().IsFirstUserStart = true;
}

void TF_GamePlay::OnLoadSongCompleted(LevelDataModel level)
{
    // Stored first because ResetGame takes NoteCount from it. The calls below use the member, as
    // the parameter has been moved from.
    levelData = std::move(level);
    MaxPerfectNote = static_cast<int>(levelData.ListTilesData.size());
    ResetGame();
    m_speedController->PrepareNewGame(levelData);
    poolContainer->Init(levelData);
    boxStartMusic->SetActive(true);
    endBoxTrigger->SetActive(true);
}

// Clears the record of the run and its star count, which serves as the index into the star table.
// IsEndLessMode, IsUseBall and MaxPerfectNote keep their values.
void TF_GamePlay::ResetGame()
{
    CountPerfect = CountGreat = SumPerfect = SumScore = NumTileTaked = Coin = 0;
    RoundCount = 1;
    IsEndGame = IsImmortal = isRewind = false;
    CurrentState = GameState::Initialized;
    NoteCount = static_cast<int>(levelData.ListTilesData.size());
    GameManager::Instance().Song_CurrentStar = 0;
}

void TF_GamePlay::StartGame(float startTime)
{
    if (NoteCount == 0)
        return; // the chart was refused, and the scene is on its way out
    // The cat's jump is given the time until the first main note, so that the two meet.
    if (const NoteFish* first = poolContainer->FindNextMainNote(-1))
        cat->ForceJump(cat->SecondsUntil(first->Trans()));
    // Must be tested before the state becomes Playing below, or a continued run could not be told
    // from a new one.
    if (CurrentState == GameState::Continue && startTime != -1)
        SoundManager::Instance().ResumeSong(startTime);
    CurrentState = GameState::Playing;
    // Lets the next pause or death wind the road back again.
    isRewind = false;
    cat->Anim().PlayRunState();
    m_uiController->SetUpCoinTarget(cat->Trans().WorldPosition()); // buttons give coins long before the finish
}

void TF_GamePlay::OnStartMusic(float startTime)
{
    // In endless play the next round may have asked for the box already, and this start be that of a rewind.
    boxStartMusic->SetActive(IsEndLessMode);
    GameManager::Instance().ClearButtonBackAction();
    // With music switched off the run goes on without the song.
    if (ProfileManager::Instance().UserData.IsMusicOn)
        SoundManager::Instance().PlaySong(startTime);
}

void TF_GamePlay::OnLoopEndlessMode()
{
    boxStartMusic->SetActive(true);
}

// The last note of a round has gone by, so its cat is in the next one.
void TF_GamePlay::OnStartNewRound()
{
    ++RoundCount;
}

void TF_GamePlay::OnChangeTheme()
{
    // Switching it off first makes this a fresh activation even if the effect is still on from the
    // last change.
    changeThemeFx->SetActive(false);
    changeThemeFx->SetActive(true);
}

// The two streaks exclude each other: a great ends the perfect streak and a perfect ends the great
// one. The nth perfect in a row is worth n points, up to 20, and a great is worth 1. Perfect,
// perfect, great, perfect on main notes scores 1 + 2 + 1 + 1 = 5. Other notes count for the
// streaks and the progress but not for the score.
void TF_GamePlay::OnTakedNote(NoteState noteState, bool isMainNote)
{
    ++NumTileTaked;
    int points = 0;
    if (noteState == NoteState::Great)
    {
        ++CountGreat;
        CountPerfect = 0;
        points = 1;
    }
    else if (noteState == NoteState::Perfect)
    {
        ++CountPerfect;
        ++SumPerfect;
        CountGreat = 0;
        points = std::min(CountPerfect, MAX_PERFECT_BONUS);
    }
    if (isMainNote)
        SumScore += points;
    PostEvent(*this, TunefursEventID::OnTakedNote);
}

void TF_GamePlay::OnTakedNoteMissed()
{
    // A missed note still moves the progress on, so stars depend on the notes gone by. The streaks
    // are ended separately, by OnMissingNote.
    ++NumTileTaked;
    PostEvent(*this, TunefursEventID::OnTakedNote);
}

void TF_GamePlay::OnMissingNote()
{
    ResetPerfect();
}

void TF_GamePlay::ResetPerfect()
{
    // Only the streaks end here; SumPerfect and SumScore keep what was earned.
    CountPerfect = CountGreat = 0;
    m_uiController->HideTextQuality();
}

float TF_GamePlay::GetCurrentStarProgress() const
{
    // NumTileTaked runs on through the rounds of endless play, hence the cap: 5 of 10 notes give
    // 0.5, and 25 give 1. An empty chart gives 0 and avoids the division.
    return NoteCount == 0 ? 0 : std::min(static_cast<float>(NumTileTaked) / static_cast<float>(NoteCount), 1.0f);
}

void TF_GamePlay::OnCatDie(LoseReason reason)
{
    // A second report of the same death is ignored, and so is one during a pause, which uses the
    // GameOver state too.
    if (CurrentState == GameState::GameOver || IsImmortal)
        return;
    ResetPerfect();

    // A life in hand is spent in place of the run: the state stays as it is, and the cat gets its
    // seconds of protection.
    if (auto& profile = ProfileManager::Instance(); profile.LifeAmount() >= 1)
    {
        profile.SetLifeAmount(profile.LifeAmount() - 1);
        PostEvent(*this, TunefursEventID::OnChangeLifeAmount);
        return Protect();
    }

    CurrentState = GameState::GameOver;
    SoundManager::Instance().SetPauseSong(true);
    SoundManager::Instance().PlaySound("event:/SoundFX/error_piano", false);
    cat->Anim().PlayLoseState();
    // Must come before StartRoutine below, or it would stop the wait that ends this run as well.
    StopAllRoutines();
    // On a spike the run ends at once; for the other reasons the cat drops first, and the event
    // waits for DroppingTime.
    if (reason == LoseReason::OnSpike)
        return PostEvent(*this, TunefursEventID::QP_GameOver);
    cat->SetDropping();
    StartRoutine(EndRunAfter(TF_GameConfig::Instance().DroppingTime));
}

void TF_GamePlay::Protect()
{
    const auto endProtection = [this] {
        IsImmortal = false;
        cat->ActiveWings(false);
    };
    IsImmortal = true;
    cat->ActiveWings(true);
    // The protection ends in the closure handed to the HUD's cooldown, which takes back both the
    // flag and the wings.
    m_uiController->ImmortalCooldown(PROTECTION_SECONDS, Guarded(*this, endProtection));
}

Task TF_GamePlay::IEDieByMissingNote()
{
    constexpr int BLINKS = 5;
    constexpr float HALF_BLINK = 0.08f;
    if (const Handle<NoteFish> fish = poolContainer->FindFirstNoteActive())
    {
        fish->ActiveAnim(false);
        // Ten half blinks of 0.08 seconds take 0.8 seconds. Even passes hide the note and odd ones
        // show it, so it ends visible. With no active note the event is posted without delay.
        for (int i = 0; i < 2 * BLINKS; ++i)
        {
            fish->SetView(i % 2 == 1);
            co_await Seconds(HALF_BLINK);
        }
        fish->ActiveAnim(true);
    }
    PostEvent(*this, TunefursEventID::QP_GameOver);
}

void TF_GamePlay::OnFinishMusic()
{
    IsEndGame = true;
    cat->OnFinishMusic();
    endBoxTrigger->SetActive(false);
    m_uiController->SetUpCoinTarget(cat->Trans().WorldPosition());
    m_uiController->ActiveCoinCollectedBar();

    // The first song finished while the tutorial counts as incomplete marks it complete and takes
    // away the lives left. Later finishes leave the lives alone.
    if (auto& profile = ProfileManager::Instance(); !profile.IsTutorialSongCompleted())
    {
        profile.UserData.LifeAmount = 0;
        profile.SetIsTutorialSongCompleted(true);
    }
    StartTask(Applaud());
}

Task TF_GamePlay::Applaud()
{
    co_await Seconds(APPLAUSE_DELAY);
    SoundManager::Instance().PlaySound("event:/SoundFX/handclap", false);
}

void TF_GamePlay::OnFinishCollectCoin()
{
    // Only the first event counts; another would start a second wait and post QP_GameOver twice.
    if (std::exchange(isFinishedCollectCoin, true))
        return;
    // The effect is hung on the road so that it moves along with it. Its world position is saved
    // and set again because a new parent changes what its local position means.
    const Vec3 place = vfxEndGame->WorldPosition();
    vfxEndGame->SetParent(poolContainer->Trans());
    vfxEndGame->SetWorldPosition(place);
    vfxEndGame->SetActive(true);
    StartTask(EndRunAfter(RUN_OUT_SECONDS));
}

Task TF_GamePlay::EndRunAfter(float seconds)
{
    co_await Seconds(seconds);
    PostEvent(*this, TunefursEventID::QP_GameOver);
}
} // namespace Zendrik::Tunefurs
