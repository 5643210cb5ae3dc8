/*
 * Builds the pause card, whose two buttons either close it and hand control back to the HUD, which
 * must have been given through SetUp first, or load the home scene.
 */
#include "game/MainGame/Hud/UI_PopUp_Pause.h"

#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/ZKSceneManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Kit/Kit.h"
#include "game/MainGame/Hud/UIMainGameController.h"

namespace Zendrik::Tunefurs
{
namespace
{
void BuildPausePopUp(GameObject& root)
{
    auto& popup = root.Add<UI_PopUp_Pause>();
    auto& card = Card(root, "Paused", Palette::SKY);
    Bob(Icon(card, "Cat", At::Size(220)).Object(), 8);
    PrimaryButton(card, "Continue", Handler(popup, OnButtonContinue));
    QuietButton(card, "Exit", Handler(popup, OnButtonExit));
}

const Template PAUSE_POPUP(GameDataFilePath::UI_POPUP_PAUSE, BuildPausePopUp);
} // namespace

void UI_PopUp_Pause::OnButtonContinue()
{
    // Comes first, so that the HUD's handler runs only after this pop-up has been told to close.
    ClosePopUp(false, false);
    uiMainGame->OnButtonContinue();
}

void UI_PopUp_Pause::OnButtonExit()
{
    SoundManager::Instance().PlayButtonSound();
    ZKSceneManager::Instance().LoadScene(SceneID::MenuHome);
}
} // namespace Zendrik::Tunefurs
