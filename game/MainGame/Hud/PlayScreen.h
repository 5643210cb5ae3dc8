// Everything that the play scene shows over the road: the HUD, the pre-game menu and the scene's popup manager.
#pragma once

#include "engine/Scene/GameObject.h"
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

struct PlayScreen
{
    UIMainGameController& Hud;
    UIMenuHome& Menu;
    GameObject& StartButton; // ask IsActive: it is hidden with the menu
};

PlayScreen BuildPlayScreen(GameObject& scene, TF_GamePlay& gamePlay, Camera& mainCamera);
} // namespace Zendrik::Tunefurs
