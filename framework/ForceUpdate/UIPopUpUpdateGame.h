// An invitation to the new game that the remote configuration names.
#pragma once

#include "framework/UI/UIPopUp.h"

namespace Zendrik
{
class UIPopUpUpdateGame final : public UIPopUp
{
public:
    void OnButtonUpdate();

private:
    void TrackingShowPopup() override;
    void TrackingClosePopup() override;
};
} // namespace Zendrik
