/*
 * Builds the invitation card and reports to tracking when it is shown, pressed or closed. The
 * card's picture comes from the builder shared with the update popup, but here there is always a
 * close button.
 */
#include "framework/ForceUpdate/UIPopUpUpdateGame.h"

#include "engine/Core/Device.h"
#include "engine/Scene/Template.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/ForceUpdate/UIPopUpForceUpdate.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/GameManager.h"
#include "framework/UI/Kit/Kit.h"

namespace Zendrik
{
namespace
{
void BuildUpdateGame(GameObject& root)
{
    auto& popup = root.Add<UIPopUpUpdateGame>();
    GameObject& card = UpdateCard(root);
    popup.m_btnClosePopUp = CloseButton(card);
    Paragraph(card, "A fresh update is waiting for you in the store.");
    ColorButton(card, Palette::MINT, "Download", "Update", Handler(popup, OnButtonUpdate));
}

const Template UPDATE_GAME(GameDataFilePath::UI_POPUP_UPDATE_GAME, BuildUpdateGame);
} // namespace

void UIPopUpUpdateGame::OnButtonUpdate()
{
    // The address is read at the press and not when the popup is built, so a value that came in
    // between counts. The popup then closes with its sound, and not as a press of the back button.
    Use<Device>().OpenUrl(GameManager::Instance().RemoteConfigData().WUpdateNewGame);
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_UPDATE_GAME_CLICK);
    ClosePopUp(true, false);
}

void UIPopUpUpdateGame::TrackingShowPopup()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_UPDATE_GAME_SHOW);
}

void UIPopUpUpdateGame::TrackingClosePopup()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_UPDATE_GAME_CLOSE);
}
} // namespace Zendrik
