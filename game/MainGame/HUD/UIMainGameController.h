// What is on the screen during a run: the start, pause and resume buttons, the score, the stars, coins and lives.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/Core/ClassWide.h"
#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
class TF_GamePlay;

class UIMainGameController final : public Component
{
public:
    static inline Vec3& UICoinPosition = ClassWide(Vec3(0)); // the world point that collected coins fly to

    Handle<TF_GamePlay> gamePlay;

    void OnButtonStartGame();
    void OnButtonPause();
    void OnButtonContinue();
    void OnButtonResumeGame();

    void ActiveButtonResume(bool isFromStateDie);
    void HideTextQuality();
    void ProcessShowStar(int currentStar);
    void SetUpCoinTarget(Vec3 catPosition);
    void ActiveCoinCollectedBar();
    void ImmortalCooldown(float time, Action onCooldownFinished);
};
} // namespace Zendrik::Tunefurs
