// Shown while a run is paused: go on, or leave for the home scene.
#pragma once

#include "framework/UI/UIPopUp.h"

namespace Zendrik::Tunefurs
{
class UIMainGameController;

class UI_PopUp_Pause final : public UIPopUp
{
public:
    void SetUp(Handle<UIMainGameController> hud) { uiMainGame = hud; }

    void OnButtonContinue();
    void OnButtonExit();

private:
    Handle<UIMainGameController> uiMainGame;
};
} // namespace Zendrik::Tunefurs
