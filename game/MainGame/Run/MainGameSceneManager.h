// The flow of the play scene: it loads the level, and decides between a continue and the result when the run is over.
#pragma once

#include "engine/Scene/Component.h"
#include "framework/Namespace.h"

#include <string>

namespace Engine
{
class Template;
}

namespace Zendrik::Tunefurs
{
class LevelLoader;
class TF_GamePlay;
class UIMainGameController;
class UIMenuHome;

class MainGameSceneManager final : public Component
{
public:
    Handle<TF_GamePlay> m_gameController;
    Handle<UIMainGameController> m_uiController;
    Handle<UIMenuHome> m_uiMenuHome;
    Handle<LevelLoader> m_levelLoader;
    const Template* uiPopUpContinue = nullptr;

    // A chart that cannot be played is reported to the player, who is then taken home.
    bool LoadLevel();
    void CreatePopUpContinue();
    void EndGame();
    void OnLevaveGame();

    Task IEWaitAdsLoadedWithoutTip();
    bool CheckShowTakeFirstGift() const;
    void ShowTakeFirstGift();
    bool CheckShowRateUs() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnGameOver();
    void RefuseSong(const std::string& reason);
};
} // namespace Zendrik::Tunefurs
