/*
 * Builds the settings popup and connects its three switches to the managers that hold the
 * settings. Start reads the current values into the switches; from then on a press runs a static
 * handler here, which flips the stored value and returns the new one for the switch to draw. The
 * other buttons open the rating popup or a web page.
 */
#include "game/Screens/Settings/UI_PopUp_Setting.h"

#include "engine/Core/Device.h"
#include "framework/GameConfig/GameConfig.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Kit/Kit.h"
#include "framework/UI/UIPopUpManager.h"
#include "game/Screens/Settings/ToggleButton.h"

namespace Zendrik::Tunefurs
{
namespace
{
void BuildSettings(GameObject& root)
{
    auto& popup = root.Add<UI_PopUp_Setting>();
    auto& card = Card(root, "Settings", Palette::GRAPE);
    card.Get<Layout>().Spacing = 22;
    card.Get<Layout>().PaddingEnd.y = 84;
    CloseButton(card, Handler(popup, OnButtonClose));

    popup.musicToggle = ToggleRow(card, "Music", Palette::PINK, "Music");
    popup.soundToggle = ToggleRow(card, "Sound", Palette::SKY, "Sound");
    popup.vibrateToggle = ToggleRow(card, "Vibration", Palette::TANGERINE, "Vibration");
    Gap(card, 4);
    ColorButton(card, Palette::MINT, "Star", "Rate us", Handler(popup, OnBtnRate));

    constexpr TextStyle LINK = Typo::BODY.Sized(40).Colored(Color::Hex(0x7A52D6));
    auto& links = Row(card, 8);
    TextButton(links, "Terms of Use", LINK, Handler(popup, OnBtnTermsOfService), At::Size(330, 96));
    Box(links, Palette::LILAC, ShapeStyle::ROUND, At::Size(14));
    TextButton(links, "Privacy Policy", LINK, Handler(popup, OnBtnPolicy), At::Size(330, 96));
    Label(card, "Version " + Use<Device>().ApplicationVersion, Typo::CAPTION.Sized(30), At::Bottom(0, 50));
}

const Template SETTINGS(GameDataFilePath::UI_POPUP_SETTING, BuildSettings);

// Both links come through here, so they click alike before the page opens.
void OpenPage(const std::string& address)
{
    SoundManager::Instance().PlayButtonSound();
    Use<Device>().OpenUrl(address);
}
} // namespace

void UI_PopUp_Setting::Start()
{
    UIPopUp::Start();
    // The three handlers are static, so the switches store plain functions that hold no pointer to
    // this popup.
    soundToggle->SetUp(SoundManager::Instance().IsSoundOn(), OnButtonSound);
    vibrateToggle->SetUp(GameManager::Instance().IsVibration(), OnButtonVibrate);
    musicToggle->SetUp(ProfileManager::Instance().UserData.IsMusicOn, OnChangeMusicSetting);
}

bool UI_PopUp_Setting::OnButtonSound()
{
    return SoundManager::Instance().ChangeSoundSetting();
}

bool UI_PopUp_Setting::OnButtonVibrate()
{
    auto& game = GameManager::Instance();
    const bool isOn = game.ChangeViabrtionSetting();
    // Asked for after the flip, so the request is made under the new setting, whichever way it
    // went. The state was saved first because it is what the switch must draw.
    game.OnTriggerVibration(ZKVibrationType::Light);
    return isOn;
}

bool UI_PopUp_Setting::OnChangeMusicSetting()
{
    auto& profile = ProfileManager::Instance();
    // A reference, so the flip changes the profile's own data. With a copy, the save below would
    // write the old value and the switch would disagree with it.
    bool& isMusicOn = profile.UserData.IsMusicOn;
    isMusicOn = !isMusicOn;
    profile.SaveLocalUserData(true);
    return isMusicOn;
}

void UI_PopUp_Setting::OnBtnRate()
{
    SoundManager::Instance().PlayButtonSound();
    // Nothing here closes the settings, so the rating popup is opened while they are still up.
    UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::UI_POPUP_RATE_US, PopUpAppearType::None,
                                           UIPopUpManager::APPEAR_TIME, Vec3(0), true, true, false);
}

void UI_PopUp_Setting::OnBtnTermsOfService()
{
    OpenPage(GameConfig::URL_TERM());
}

void UI_PopUp_Setting::OnBtnPolicy()
{
    OpenPage(GameConfig::URL_POLICY());
}

// Overridden so that the event follows a close by any caller of this method, not just the close
// button. The base class closes first, and listeners are told after that.
void UI_PopUp_Setting::ClosePopUp(bool hasSound, bool closeByButtonBack)
{
    UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
    PostEvent(*this, TunefursEventID::OnActiveUIPopUp, PopUpActivity{.canClick = true, .animate = false});
}
} // namespace Zendrik::Tunefurs
