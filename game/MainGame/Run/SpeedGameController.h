// The speed of the road, which endless play raises together with the pitch of the song; and the stars of the run.
#pragma once

#include "engine/Core/ClassWide.h"
#include "engine/Scene/Component.h"
#include "framework/Namespace.h"

#include <array>

namespace Zendrik::Tunefurs
{
class TF_GamePlay;
class UIMainGameController;
struct LevelDataModel;

class SpeedGameController final : public Component
{
public:
    using StarTable = std::array<std::int64_t, 7>;

    static inline float& CurrentRunSpeed = ClassWide(0.0f); // units a second
    static constexpr float MAX_SPEED_FACTOR = 10;           // endless play's top speed, to the speed at load

    Handle<TF_GamePlay> m_gameController;
    Handle<UIMainGameController> m_uiController;

    // With s stars, the next is earned at a progress from entry s up to, not including, entry s + 1.
    static StarTable StarRecordsFor(int noteCount);

    void PrepareNewGame(const LevelDataModel& levelData);
    void TryIncreaseSpeed();
    void IncreaseGameSpeed(float startSpeed, float targetS, float duration);
    Task WaitCompletedSong();

private:
    // After the road has moved: a new speed and a new pitch then both hold from the end of this step.
    int ExecutionOrder() const override { return 20; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnTakeNote();
    void RampSpeed();
    void RampPitch();

    float m_initSpeed = 0;
    float baseRunSpeed = 0.75f;
    float maxRunSpeed = 3;
    float m_targetSpeed = 10;
    bool isIncreasingSpeed = false;
    float speedStep = 0.2f;

    bool isIncreasePitch = false;
    float currentPitch = 1;
    float targetPitch = 1;
    float pitchSpeedStep = 0;

    StarTable starRecords{};
    int m_maxStarToShow = 3;
};
} // namespace Zendrik::Tunefurs
