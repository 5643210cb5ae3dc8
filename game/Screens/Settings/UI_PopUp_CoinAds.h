// Offers coins for a rewarded ad, as often as the player likes.
#pragma once

#include "framework/UI/UIPopUp.h"

namespace Engine
{
class Text;
}

namespace Zendrik
{
class ConfettiBurst;
}

namespace Zendrik::Tunefurs
{
class UI_PopUp_CoinAds final : public UIPopUp
{
public:
    Handle<Text> txtCoinReward;
    Handle<ConfettiBurst> m_confetti;
    int coinQuantity = 0;

    void OnButtonCoinAds();
    void OnButtonClose() { ClosePopUp(true, false); }

protected:
    void Start() override;
    void TrackingShowPopup() override;
    void TrackingClosePopup() override;

private:
    void GrantCoins();
};
} // namespace Zendrik::Tunefurs
