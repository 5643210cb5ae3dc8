/*
 * Refreshes and reports a popup whenever it is enabled, and leaves the hiding to UIPopUpManager
 * when it closes.
 */
#include "framework/UI/UIPopUp.h"

#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIPopUpManager.h"

namespace Zendrik
{
// The second argument has no effect here; it is there for overrides.
void UIPopUp::ClosePopUp(bool hasSound, bool)
{
    if (hasSound)
        SoundManager::Instance().PlayButtonSound();
    UIPopUpManager::Instance().DisablePopUp(&Object());
    TrackingClosePopup();
}

void UIPopUp::Start()
{
    // Assigning replaces any handler that the button already had.
    if (Button* close = m_btnClosePopUp.Get())
        close->OnClick = Handler(*this, OnButtonClosePopUp);
}

void UIPopUp::OnEnable()
{
    UpdateView();
    TrackingShowPopup();
}
} // namespace Zendrik
