// A title, a text and an OK button.
#pragma once

#include "engine/Scene/Template.h"
#include "framework/UI/UIPopUp.h"

namespace Engine
{
class Text;
}

namespace Zendrik
{
class UIPopUpNotification final : public UIPopUp
{
public:
    static const Template TEMPLATE;

    Handle<Text> m_txtTitle;
    Handle<Text> m_txtDescription;
    Action OnButtonConfirmed; // run however the popup is closed

    void SetUp(std::string title, std::string description, Action action);
    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;
};
} // namespace Zendrik
