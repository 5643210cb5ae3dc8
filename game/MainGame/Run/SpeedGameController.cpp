/*
 * Raises the road speed and the song's pitch in steps during endless play, and awards stars as
 * notes go by. PrepareNewGame takes the CurrentRunSpeed in force as the base of the run, so that
 * speed has to be set before it. TryIncreaseSpeed raises the targets, IncreaseGameSpeed turns them
 * into rates, and Update applies the rates frame by frame, holding them while the run is not
 * playing.
 */
#include "game/MainGame/Run/SpeedGameController.h"

#include "engine/Core/Time.h"
#include "framework/Manager/GameManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "game/MainGame/Hud/UIMainGameController.h"
#include "game/MainGame/Run/TF_GamePlay.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float PITCH_STEP = 0.05f;
constexpr float RAMP_SECONDS = 0.5f;

bool HasReached(float value, float target)
{
    // The tolerance ends a ramp whose float sums stop a hair short of the target. It suits rising
    // values only.
    return value + 0.00001 >= target;
}
} // namespace

SpeedGameController::StarTable SpeedGameController::StarRecordsFor(int noteCount)
{
    const std::int64_t n = noteCount;
    const auto share = [n](float part) { return static_cast<std::int64_t>(std::ceil(static_cast<float>(n) * part)); };
    // With 10 notes the entries are 4, 7, 10, 12, 20, 30 and 1000000. The 64-bit products keep the
    // last one from overflowing on a long chart.
    return {share(0.33f), share(0.67f), n, 4 * (n / 3), 2 * n, 3 * n, 100000 * n};
}

void SpeedGameController::OnEnable()
{
    RegisterListener(*this, TunefursEventID::OnTakedNote, &SpeedGameController::OnTakeNote);
    RegisterListener(*this, TunefursEventID::OnTakedNoteColorFull, &SpeedGameController::TryIncreaseSpeed);
    RegisterListener(*this, TunefursEventID::OnStartNewRound, &SpeedGameController::TryIncreaseSpeed);
}

void SpeedGameController::OnDisable()
{
    RemoveListener(*this, TunefursEventID::OnTakedNote, &SpeedGameController::OnTakeNote);
    RemoveListener(*this, TunefursEventID::OnTakedNoteColorFull, &SpeedGameController::TryIncreaseSpeed);
    RemoveListener(*this, TunefursEventID::OnStartNewRound, &SpeedGameController::TryIncreaseSpeed);
}

void SpeedGameController::PrepareNewGame(const LevelDataModel& levelData)
{
    m_initSpeed = baseRunSpeed = CurrentRunSpeed;
    maxRunSpeed = MAX_SPEED_FACTOR * CurrentRunSpeed;
    SoundManager::Instance().ChangeSpeed(1);
    starRecords = StarRecordsFor(static_cast<int>(levelData.ListTilesData.size()));
}

void SpeedGameController::OnTakeNote()
{
    int& stars = GameManager::Instance().Song_CurrentStar;
    if (CurrentRunSpeed >= maxRunSpeed || stars + 1 >= std::ssize(starRecords))
        return;
    // With 10 notes, a count of 4 to 6 gives the first star and 7 to 9 the second. The count
    // already includes the current note, as it is raised before the event is posted.
    if (const int progress = TF_GamePlay::NumTileTaked;
        starRecords[stars] <= progress && progress < starRecords[stars + 1])
    {
        stars = std::min(stars + 1, m_maxStarToShow);
        m_uiController->ProcessShowStar(stars);
    }
}

void SpeedGameController::TryIncreaseSpeed()
{
    if (!TF_GamePlay::IsEndLessMode || targetPitch >= MAX_SPEED_FACTOR)
        return;
    targetPitch += PITCH_STEP;
    // Taken from the speed at load, so the steps add up and do not compound: from 8 the first
    // targets are 8.4 and 8.8.
    m_targetSpeed = targetPitch * m_initSpeed;
    IncreaseGameSpeed(CurrentRunSpeed, m_targetSpeed, RAMP_SECONDS);
}

void SpeedGameController::IncreaseGameSpeed(float startSpeed, float targetS, float duration)
{
    const float target = std::min(targetS, maxRunSpeed);
    isIncreasingSpeed = startSpeed < target;
    if (!isIncreasingSpeed)
        return;
    // RampSpeed runs up to m_targetSpeed, so without the capped value the road would pass
    // maxRunSpeed.
    m_targetSpeed = target;
    targetPitch = std::min(targetPitch, MAX_SPEED_FACTOR); // the song never outruns the road
    isIncreasePitch = true;
    // Both rates start from the current values, so a call in mid-ramp takes the full duration
    // again. From 8 to 8.4 in 0.5 seconds is 0.8 a second; the duration must not be 0.
    speedStep = (target - CurrentRunSpeed) / duration;
    pitchSpeedStep = (targetPitch - currentPitch) / duration;
}

Task SpeedGameController::WaitCompletedSong()
{
    IncreaseGameSpeed(CurrentRunSpeed, m_targetSpeed, RAMP_SECONDS);
    co_return;
}

void SpeedGameController::Update()
{
    if (!TF_GamePlay::IsPlaying())
        return;
    if (isIncreasingSpeed)
        RampSpeed();
    if (isIncreasePitch)
        RampPitch();
}

void SpeedGameController::RampSpeed()
{
    CurrentRunSpeed += speedStep * Time::Delta();
    if (HasReached(CurrentRunSpeed, m_targetSpeed))
    {
        CurrentRunSpeed = m_targetSpeed;
        isIncreasingSpeed = false;
    }
}

void SpeedGameController::RampPitch()
{
    // Tested before the step, so the step that lands on the target still reaches the SoundManager,
    // and the flag falls a frame later.
    if (HasReached(currentPitch, targetPitch))
    {
        currentPitch = targetPitch;
        isIncreasePitch = false;
        return;
    }
    currentPitch = std::min(currentPitch + pitchSpeedStep * Time::Delta(), targetPitch);
    SoundManager::Instance().ChangeSpeed(currentPitch);
}
} // namespace Zendrik::Tunefurs
