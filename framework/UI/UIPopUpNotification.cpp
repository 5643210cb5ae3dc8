#include "framework/UI/UIPopUpNotification.h"

#include "framework/UI/Kit/Kit.h"

namespace Zendrik
{
namespace
{
void BuildNotification(GameObject& root)
{
    auto& popup = root.Add<UIPopUpNotification>();

    // A canvas of its own puts it over full-board popups too, since they may raise it.
    root.Add<Canvas>(SortOrder::NOTIFICATION);
    auto& card = Card(root, "Notice", Palette::TANGERINE);
    popup.m_txtTitle = TitleOf(card);
    Wiggle(Icon(card, "Cat", At::Size(200)).Object());
    popup.m_txtDescription = Paragraph(card, "", Typo::BODY.Sized(50));
    Gap(card, 0);
    popup.m_btnClosePopUp = PrimaryButton(card, "OK", {}, At::Size(440, 150));
}
} // namespace

const Template UIPopUpNotification::TEMPLATE("Prefabs/UI_PopUp_Notification", BuildNotification);

void UIPopUpNotification::SetUp(std::string title, std::string description, Action action)
{
    m_txtTitle->Value = std::move(title);
    m_txtDescription->Value = std::move(description);
    OnButtonConfirmed = std::move(action);
}

void UIPopUpNotification::ClosePopUp(bool hasSound, bool)
{
    UIPopUp::ClosePopUp(hasSound, false);

    // A copy, since the action may raise the next notification.
    if (const Action confirmed = OnButtonConfirmed)
        confirmed();
}
} // namespace Zendrik
