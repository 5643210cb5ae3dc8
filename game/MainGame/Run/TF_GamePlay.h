// The referee of a run: its state, the score and the streaks, lives and deaths, pauses and rewinds.
// The class-wide values are the run's record, which the result screen reads.
#pragma once

#include "engine/Core/ClassWide.h"
#include "engine/Scene/GameObject.h"
#include "game/MainGame/Level/LevelDataModel.h"

namespace Zendrik::Tunefurs
{
class CameraController;
class CatController;
class NoteFish;
class PoolContainer;
class SpeedGameController;
class UIMainGameController;

enum class LoseReason
{
    OnSpike,
    MissingCushion,
    MissingNote
};

class TF_GamePlay final : public Component
{
public:
    enum class GameState
    {
        None,
        Initialized,
        Playing,
        Continue, // waiting for the tap that resumes
        GameOver  // dead, or paused
    };

    enum class NoteState
    {
        None,
        Perfect,
        Great,
        Missed
    };

    static inline GameState& CurrentState = ClassWide(GameState::None);
    static inline int& NumTileTaked = ClassWide(0); // taken or passed
    static inline int& CountPerfect = ClassWide(0); // the streak
    static inline int& CountGreat = ClassWide(0);   // the streak
    static inline int& SumPerfect = ClassWide(0);
    static inline int& SumScore = ClassWide(0);
    static inline int& MaxPerfectNote = ClassWide(0); // in one round
    static inline int& RoundCount = ClassWide(1);     // reached so far; more than one only in endless play
    static inline int& Coin = ClassWide(0);
    static inline bool& IsImmortal = ClassWide(false);
    static inline bool& IsEndGame = ClassWide(false);
    static inline bool& IsEndLessMode = ClassWide(false);
    static inline bool& IsUseBall = ClassWide(false);
    static inline float& SECOND_PER_TILE = ClassWide(0.5f);
    static inline float& TimeAllSong = ClassWide(0.0f);

    static bool IsPlaying() { return CurrentState == GameState::Playing; }

    Handle<SpeedGameController> m_speedController;
    Handle<UIMainGameController> m_uiController;
    Handle<PoolContainer> poolContainer;
    Handle<CatController> cat;
    Handle<CameraController> camController;
    Handle<GameObject> changeThemeFx;
    Handle<GameObject> vfxEndGame;
    Handle<GameObject> boxStartMusic;
    Handle<GameObject> endBoxTrigger;
    int NoteCount = 0;

    void OnLoadSongCompleted(LevelDataModel level);
    void ResetGame();

    // A `startTime` other than -1 resumes a continued run's song at that time.
    void StartGame(float startTime);
    void PauseGame();
    void ContinueGame(bool isFromStateDie);
    void ResumeGame(bool isContinueFromStateDie);
    bool CanContinue() const;

    void OnTakedNote(NoteState noteState, bool isMainNote);
    void OnTakedNoteMissed();
    void ResetPerfect();
    float GetCurrentStarProgress() const;

    void TrackingFirstUserStart();
    Task IEDieByMissingNote();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void OnStartMusic(float startTime);
    void OnLoopEndlessMode();
    void OnStartNewRound();
    void OnFinishMusic();
    void OnMissingNote();
    void OnCatDie(LoseReason reason);
    void OnFinishCollectCoin();
    void OnChangeTheme();

    void Protect();
    void PrepareToContinue();
    void StopSlide(NoteFish& first, GameObject& slide);
    void RewindTo(NoteFish& first, float roadZ);
    Task EndRunAfter(float seconds);
    Task Applaud();

    LevelDataModel levelData;
    bool isRewind = false; // wound back and not yet resumed
    bool isFinishedCollectCoin = false;
    bool m_isFirstTime = false;
    float m_timeCountFirstTime = 0;
};
} // namespace Zendrik::Tunefurs
