/*
 * Builds the header and keeps its coin and star counters in step with the profile. While enabled
 * it listens for the two change events, and each handler reads the whole total anew instead of
 * adding a difference, so a missed or repeated event can't make a counter drift.
 */
#include "game/Screens/Home/UIUserInformation.h"

#include "framework/Debug/GMManager.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Kit/Kit.h"
#include "framework/UI/UIPopUpManager.h"

namespace Zendrik::Purrkeys
{
using Tunefurs::TunefursEventID;

void UIUserInformation::OnEnable()
{
    RegisterListener(*this, ZKEventID::CoinChanged, &UIUserInformation::OnCoinUpdate);
    RegisterListener(*this, TunefursEventID::User_StarCollected, &UIUserInformation::OnStarUpdate);
    // Changes made while the header was disabled reached no listener, so both counters are filled
    // in here as well.
    OnCoinUpdate();
    OnStarUpdate();
    m_btnGMTool->SetActive(ZKGameConfig::Instance().IsDebugMode);
}

// Has to undo each registration made in OnEnable, or enabling the header again would register the
// same handlers on top of the old ones.
void UIUserInformation::OnDisable()
{
    RemoveListener(*this, ZKEventID::CoinChanged, &UIUserInformation::OnCoinUpdate);
    RemoveListener(*this, TunefursEventID::User_StarCollected, &UIUserInformation::OnStarUpdate);
}

void UIUserInformation::OnCoinUpdate()
{
    m_txtCoin->Value = std::to_string(ProfileManager::Instance().Coin());
}

void UIUserInformation::OnStarUpdate()
{
    m_txtStar->Value = std::to_string(ProfileManager::Instance().GetStarCollected());
}

void UIUserInformation::OnButtonCoin()
{
    SoundManager::Instance().PlayButtonSound();
    UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::UI_POPUP_COINADS);
}

void UIUserInformation::OnButtonGMTool()
{
    // The template is dereferenced without a test, so it must be set before the button can be
    // pressed; AddUserHeader does this.
    UIPopUpManager::Instance().CreatePopUp(*m_prefGMTool, PopUpAppearType::None, UIPopUpManager::APPEAR_TIME, Vec3(0),
                                           true, true, false);
}

UIUserInformation& AddUserHeader(GameObject& board)
{
    // OnEnable uses both texts and the debug button, so the builder has to fill in all three
    // handles.
    const auto build = [](GameObject& root) {
        SetPlace(root, At::TopLeft(0, -14).Size(830, UIUserInformation::HEIGHT));
        auto& header = root.Add<UIUserInformation>();

        // The counter and the plus sign both lie on the face of this one button, which opens the
        // coin popup.
        GameObject& purse = *LookOf(BareButton(root, Handler(header, OnButtonCoin), At::Left(34).Size(370, 130))).Face;
        header.m_txtCoin = Counter(purse, "Coin", "0", At::Left().Size(350, 84));
        header.m_txtCoin->Object().Get<RectTransform>().Set(At::Fill(94, 0, 70, 0));
        Shape& plus = Panel(purse, Palette::MINT, At::Right().Size(84));
        plus.Style.Radius = 28;
        plus.Style.Lip = 8;
        Icon(plus.Object(), "Plus", At::Center(0, 3).Size(54));

        header.m_txtStar = Counter(root, "Star", "0", At::Left(440).Size(236, 84));
        header.m_btnGMTool =
            IconButton(root, "Bug", Palette::LILAC, Handler(header, OnButtonGMTool), At::Right().Size(120)).Object();
        header.m_prefGMTool = &DEBUG_PANEL;
    };
    return board.BuildChild("UserHeader", build).Get<UIUserInformation>();
}
} // namespace Zendrik::Purrkeys
