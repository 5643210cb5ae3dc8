// Everything that the play scene lays over the road: its canvas, the HUD and the pre-game menu.
#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Template.h"
#include "framework/Namespace.h"

namespace Engine
{
class Camera;
}

namespace Zendrik::Tunefurs
{
class TF_GamePlay;
class UIMainGameController;
class UIMenuHome;

struct PlaySceneUI
{
    UIMainGameController& Hud;
    UIMenuHome& Menu;
    GameObject& StartButton; // inactive once the run has started
    const Template& ContinuePopUp;
};

PlaySceneUI BuildPlaySceneUI(GameObject& scene, TF_GamePlay& gamePlay, Camera& mainCamera);
} // namespace Zendrik::Tunefurs
