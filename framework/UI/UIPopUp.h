// The base of every dialog. UIPopUpManager makes it from its template, and hides it rather than destroying it.
#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "framework/Namespace.h"

namespace Zendrik
{
class UIPopUp : public Component
{
public:
    Handle<Button> m_btnClosePopUp; // may be absent

    // Runs on every show.
    virtual void UpdateView() {}
    virtual void ClosePopUp(bool hasSound, bool closeByButtonBack);
    void OnButtonClosePopUp() { ClosePopUp(true, false); }

protected:
    void Start() override;
    void OnEnable() override;

    virtual void TrackingShowPopup() {}
    virtual void TrackingClosePopup() {}
};
} // namespace Zendrik
