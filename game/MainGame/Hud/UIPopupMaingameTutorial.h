// Tells a new player what to do. The touch that closes it passes through it and starts the run.
#pragma once

#include "framework/UI/UIPopUp.h"

namespace Zendrik::Tunefurs
{
class TF_GamePlay;

class UIPopupMaingameTutorial final : public UIPopUp
{
public:
    Handle<GameObject> handObj;
    std::vector<Handle<GameObject>> txtTip;

    void Setup(Handle<TF_GamePlay> gameController) { m_gameController = gameController; }
    void TutorialStart() {}
    void NextTutorial() {}

private:
    void Update() override;

    Handle<TF_GamePlay> m_gameController;
};
} // namespace Zendrik::Tunefurs
