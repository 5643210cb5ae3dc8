/*
 * Builds the menu's buttons and answers them. Each handler first asks TakeClick whether the menu
 * may react. Those that open a popup then post OnActiveUIPopUp with canClick false, and the menu
 * hears its own event in OnActiveUIHome, so it locks itself until an event with canClick true
 * arrives. The endless switch is kept in TF_GamePlay, outside the menu, and OnEnable sets it from
 * the stars of the current song.
 */
#include "game/Screens/PreGame/UIMenuHome.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Math.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Kit/Kit.h"
#include "framework/UI/UIPopUpManager.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "game/Screens/SongList/UIPopUpListSong.h"

namespace Zendrik::Tunefurs
{
namespace
{
// An icon button with a word under it. Returns the word's label, which lies on the button.
Text& MenuButton(GameObject& column, std::string_view icon, Color color, std::string word, ButtonHandler onClick)
{
    Button& button = IconButton(column, icon, color, std::move(onClick), At::Size(148));
    return Label(button.Object(), std::move(word), Typo::BOLD.Sized(38), At::Bottom(0, -40));
}
} // namespace

GameObject& BuildMenuButtons(GameObject& parent, UIMenuHome& menu)
{
    auto& buttons = AddRect(parent, "Menu");

    auto& left = Column(buttons, 68, At::TopLeft(36, -440));
    MenuButton(left, "List", Palette::SKY, "Songs", Handler(menu, OnButtonListSong));
    MenuButton(left, "Cat", Palette::PINK, "Cats", Handler(menu, OnButtonShop));
    MenuButton(left, "Settings", Palette::GRAPE, "Settings", Handler(menu, OnButtonSetting));

    auto& right = Column(buttons, 68, At::TopRight(-36, -440));
    Text& life = MenuButton(right, "Heart", Palette::SUN, "+1 life", Handler(menu, OnButtonLifeAds));
    AdMark(*life.Object().Parent(), At::TopLeft(-30, 30).Size(76));
    // MenuButton returns the label, whose parent is the button itself. The button is what OnEnable
    // shows or hides.
    menu._btnEndlessMode =
        MenuButton(right, "Endless", Palette::TANGERINE, "Endless", Handler(menu, OnButtonEndlessMode))
            .Object()
            .Parent();
    menu._stateEndless = Pill(*menu._btnEndlessMode, "ON", Palette::MINT, At::TopLeft(-44, 26));
    return buttons;
}

void UIMenuHome::OnEnable()
{
    RegisterListener(*this, TunefursEventID::OnActiveUIPopUp, &UIMenuHome::OnActiveUIHome);
    // The pill can say ON before the mode is known: the button that carries it is only shown if
    // the mode turns out to be on.
    ShowEndlessState(true);
    const int stars = ProfileManager::Instance().Music_GetStarTaked(GameManager::Instance().CurrentSong->ID);
    // Endless mode starts switched on for a song that has all its stars. If MaxStar were 3, a song
    // with 2 stars would turn the mode off and hide the button.
    TF_GamePlay::IsEndLessMode = stars >= TF_GameConfig::Instance().MaxStar;
    _btnEndlessMode->SetActive(TF_GamePlay::IsEndLessMode);
}

void UIMenuHome::OnDisable()
{
    RemoveListener(*this, TunefursEventID::OnActiveUIPopUp, &UIMenuHome::OnActiveUIHome);
}

void UIMenuHome::OnActiveUIHome(PopUpActivity activity)
{
    // The flag is taken from every event, but the animator is only touched when the event asks for
    // it. A popup can therefore lock the menu without sliding it away.
    canClick = activity.canClick;
    if (activity.animate)
        anim->SetBool("hide", !canClick);
}

bool UIMenuHome::TakeClick() const
{
    if (canClick)
        SoundManager::Instance().PlayButtonSound();
    return canClick;
}

void UIMenuHome::OnButtonSetting()
{
    if (!TakeClick())
        return;
    UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::UI_POPUP_SETTING);
    PostEvent(*this, TunefursEventID::OnActiveUIPopUp, PopUpActivity{.canClick = false});
}

void UIMenuHome::OnButtonListSong()
{
    if (!TakeClick())
        return;
    auto& list = UIPopUpManager::Instance().CreatePopUp<UIPopUpListSong>(GameDataFilePath::UI_POPUP_LISTSONG);
    // The reload is passed as a callback and not run here. Being static, it doesn't need this menu
    // to exist when it is called.
    list.SetUp(m_dailyReward, ReloadCurrentSongToPlay);
    PostEvent(*this, TunefursEventID::OnActiveUIPopUp, PopUpActivity{.canClick = false});
}

void UIMenuHome::OnButtonShop()
{
    if (!TakeClick())
        return;
    UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::UI_POPUP_SHOP);
    PostEvent(*this, TunefursEventID::OnActiveUIPopUp, PopUpActivity{.canClick = false, .animate = true});
}

void UIMenuHome::OnButtonEndlessMode()
{
    if (!TakeClick())
        return;
    // The choice lasts until the menu is next enabled, when OnEnable works the mode out from the
    // stars again.
    TF_GamePlay::IsEndLessMode = !TF_GamePlay::IsEndLessMode;
    ShowEndlessState(TF_GamePlay::IsEndLessMode);
}

void UIMenuHome::ShowEndlessState(bool isOn)
{
    _stateEndless->Value = isOn ? "ON" : "OFF";
    // The label's parent carries the pill's shape, so word and colour are changed together.
    _stateEndless->Object().Parent()->Get<Shape>().Tint = isOn ? Palette::MINT : Palette::MAUVE;
}

void UIMenuHome::OnButtonDailyReward()
{
    TakeClick();
}

void UIMenuHome::OnButtonLifeAds()
{
    if (!TakeClick())
        return;
    // Captures nothing, so the life can be granted even if the menu is gone when the video ends.
    // For the same reason it posts through the dispatcher and not in the menu's name.
    const auto grantLife = [] {
        TrackingManager::Instance().LogEvent(TrackingEventName::VIEW_ADS_TO_GET_MORE_LIFE);
        auto& profile = ProfileManager::Instance();
        profile.SetLifeAmount(AddClamped(profile.LifeAmount(), 1));
        // Posted after the new amount is stored, so that a listener reading the profile gets the
        // raised count.
        EventDispatcher::Instance().PostEvent(TunefursEventID::OnChangeLifeAmount);
    };
    AdsManager::Instance().ViewRewardedVideo(grantLife, {}, AdsManager::ADD_MORE_LIFE);
}

void UIMenuHome::ReloadCurrentSongToPlay()
{
    // A preview that is still loading goes too, or it would start the song before the run does.
    SoundManager::Instance().StopSongListening();
    SoundManager::Instance().LoadSongListening(GameManager::Instance().CurrentSong, {}, false);
}
} // namespace Zendrik::Tunefurs
