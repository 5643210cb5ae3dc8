/*
 * Draws an on/off switch while its owner holds the real setting. A press runs the owner's
 * callback, and the bool that comes back, not a flag kept here, decides which way the knob goes.
 * The row builder at the end fills in the pictures, sprites and knob positions, which must be in
 * place before SetUp draws the first state.
 */
#include "game/Screens/Settings/ToggleButton.h"

#include "engine/Tween/Tween.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Kit/Buttons.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float SLIDE_SECONDS = 0.25f;
} // namespace

void ToggleButton::SetUp(bool isOn, std::function<bool()> changeState)
{
    onChangedState = std::move(changeState);
    UpdateView(isOn);
}

void ToggleButton::UpdateView(bool isOn)
{
    const Vec2 position = isOn ? posOn : posOff;
    // The first call finds isInited false and sets it, so the knob starts in its place without a
    // slide; later calls animate.
    if (!std::exchange(isInited, true))
    {
        rectDot->SetAnchoredPosition(position);
        return ShowSprites(isOn);
    }
    // Ends a slide still under way, so that two quick presses don't leave two tweens pulling at
    // one knob.
    KillTweens(rectDot->Object());
    // The sprites change when the slide ends; until then the knob moves in its old colours.
    LocalMoveTo(rectDot->Object(), {position, 0}, SLIDE_SECONDS).SetEase(Ease::InOutBack).OnComplete([this, isOn] {
        ShowSprites(isOn);
    });
}

void ToggleButton::OnButtonToggle()
{
    if (!onChangedState)
        return;
    UpdateView(onChangedState());
    SoundManager::Instance().PlayButtonSound();
}

void ToggleButton::ShowSprites(bool isOn)
{
    imgIcon->Picture = isOn ? iconOn : iconOff;
    imgBg->Picture = isOn ? bgOn : bgOff;
    imgDot->Picture = isOn ? dotOn : dotOff;
}

ToggleButton& ToggleRow(GameObject& card, const std::string& icon, Color color, std::string caption)
{
    GameObject& row = Well(card, At::Wide(56).Height(156)).Object();
    auto& toggle = row.Add<ToggleButton>();

    Shape& badge = Panel(row, color, At::Left(24, -2).Size(112));
    badge.Style = {.Radius = ShapeStyle::ROUND};
    toggle.imgIcon = Icon(badge.Object(), icon, At::Center().Size(82));
    toggle.iconOn = IconSprite(icon);
    toggle.iconOff = IconSprite(icon + "Off");
    Label(row, std::move(caption), Typo::HEADING.Left(), At::Fill(164, 0, 250, 0));

    GameObject& face = *LookOf(BareButton(row, Handler(toggle, OnButtonToggle))).Face;
    toggle.imgBg = Picture(face, "", At::Right(-26, -2).Size(204, 96));
    toggle.bgOn = LoadSprite("UI/Settings/TrackOn");
    toggle.bgOff = LoadSprite("UI/Settings/TrackOff");
    toggle.imgDot = Picture(toggle.imgBg->Object(), "", At::Center().Size(112));
    toggle.dotOn = LoadSprite("UI/Settings/KnobOn");
    toggle.dotOff = LoadSprite("UI/Settings/KnobOff");
    toggle.rectDot = toggle.imgDot->Object().Get<RectTransform>();
    // The knob travels 104 units, from -52 to 52 about the middle of the track.
    toggle.posOn = {52, 4};
    toggle.posOff = {-52, 4};
    return toggle;
}
} // namespace Zendrik::Tunefurs
