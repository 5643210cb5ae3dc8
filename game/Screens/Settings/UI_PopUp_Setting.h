// The switches for sound, haptics and music, the rate button, and the links to the terms and the privacy policy.
#pragma once

#include "framework/UI/UIPopUp.h"

namespace Zendrik::Tunefurs
{
class ToggleButton;

class UI_PopUp_Setting final : public UIPopUp
{
public:
    Handle<ToggleButton> soundToggle;
    Handle<ToggleButton> vibrateToggle;
    Handle<ToggleButton> musicToggle;

    // Each flips its setting and gives the new state.
    static bool OnButtonSound();
    static bool OnButtonVibrate();
    static bool OnChangeMusicSetting();

    void OnBtnRate();
    void OnBtnTermsOfService();
    void OnBtnPolicy();
    void OnButtonClose() { ClosePopUp(true, false); }
    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;

protected:
    void Start() override;
};
} // namespace Zendrik::Tunefurs
