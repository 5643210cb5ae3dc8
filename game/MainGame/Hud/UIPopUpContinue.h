// Offers to go on after a fatal death: free during the tutorial song, otherwise for an ad and against a countdown.
#pragma once

#include "engine/Scene/Template.h"
#include "framework/UI/UIPopUp.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Zendrik::Tunefurs
{
class TF_GamePlay;

extern const Template CONTINUE_POPUP;

class UIPopUpContinue final : public UIPopUp
{
public:
    Handle<Image> m_fillCooldown;
    Handle<Text> m_txtCooldown;
    Handle<GameObject> m_btnFreeContinue;
    Handle<GameObject> m_btnAdsContinue;
    float m_timeClose = 3.8f;

    void Setup(TF_GamePlay& gameController);

    void OnButtonFreeContinue() { ContinueGame(); }
    void OnButtonReviveAds();
    void OnButtonClose() { ClosePopUp(true, false); }
    void OnButtonOutside() { m_cooldownTime -= 1; }

    // Closing it ends the run.
    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;

private:
    void Update() override;
    void ContinueGame();

    Handle<TF_GamePlay> m_gameController;
    float m_cooldownTime = 0;
    int m_lastCountdownNumber = -1;
    bool m_isViewingAds = false;
    bool m_isAutoClose = false;
};
} // namespace Zendrik::Tunefurs
