/*
 * Builds the update popup in two looks, fills in its message, and opens the right page when the
 * player agrees. Both looks share one builder and differ only in the card they pass to it. The
 * popup starts with an empty message, so Setup has to follow its creation.
 */
#include "framework/ForceUpdate/UIPopUpForceUpdate.h"

#include "engine/Core/Device.h"
#include "engine/Scene/Template.h"
#include "engine/UI/InputShield.h"
#include "framework/ForceUpdate/ZKCoreForceUpdate.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/UI/Kit/Kit.h"

namespace Zendrik
{
namespace
{
void BuildPopUp(GameObject& root, GameObject& (*buildCard)(GameObject&))
{
    auto& popup = root.Add<UIPopUpForceUpdate>();
    GameObject& canvas = ScreenCanvas(root, "Canvas", SortOrder::OVERLAY + 1);
    // The shield goes in before the card, so that it lies behind it and stops touches meant for
    // the scene, but not those on the card's buttons.
    AddRect(canvas, "Shield").Add<InputShield>();

    GameObject& card = buildCard(canvas);
    popup.m_txtMessage = Paragraph(card, "");
    Pulse(ColorButton(card, Palette::MINT, "Download", "Update", Handler(popup, OnButtonUpdate)).Object(), 0.025f);
    popup.m_btnCancel = QuietButton(card, "Later", Handler(popup, OnButtonCancel)).Object();
}

GameObject& PlainCard(GameObject& root)
{
    return Card(root, "Update", Palette::SKY);
}

const Template GAME_POPUP(ZKCoreForceUpdate::GAME_POPUP_PATH, [](GameObject& root) { BuildPopUp(root, UpdateCard); });
const Template PLAIN_POPUP(ZKCoreForceUpdate::TEMPLATE_POPUP_PATH,
                           [](GameObject& root) { BuildPopUp(root, PlainCard); });
} // namespace

GameObject& UpdateCard(GameObject& root)
{
    GameObject& card = Card(root, "New version", Palette::SKY);
    GameObject& stage = AddRect(card, "Stage", At::Size(400, 340));
    Sunburst(stage, Palette::SUN.WithAlpha(0.45f), At::Center().Size(440));
    Bob(Icon(stage, "Gift", At::Center().Size(280)).Object());
    return card;
}

void UIPopUpForceUpdate::Setup(bool isForceUpdate, std::string urlNewGame)
{
    m_urlNewGame = std::move(urlNewGame);
    // The tests below read the member, because the parameter has been moved from. An address for a
    // new game decides the message even when the update is forced; the flag chooses only between
    // the other two texts.
    m_btnCancel->SetActive(!isForceUpdate);
    m_txtMessage->Value = !m_urlNewGame.empty() ? "The cats have moved to a new game. Come and join them!"
                          : isForceUpdate       ? "This version has had its nine lives. Please update to keep playing."
                                                : "A fresh update is waiting for you in the store.";
}

void UIPopUpForceUpdate::OnButtonUpdate()
{
    auto& device = Use<Device>();
    const std::string& configured = ZKGameConfig::Instance().W_Core_ForceUpdate_URL_Android;
    // The address from Setup comes first, then the configured one, then the store page of this
    // very app. The popup stays open afterwards, so a forced one is still there when the player
    // comes back.
    if (!m_urlNewGame.empty())
        device.OpenUrl(m_urlNewGame);
    else if (!configured.empty())
        device.OpenUrl(configured);
    else
        device.OpenUrl("market://details?id=" + device.ApplicationIdentifier);
}
} // namespace Zendrik
