// An on/off switch that asks its owner to make the change, and shows the state that comes back.
#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "framework/Namespace.h"

#include <functional>

namespace Zendrik::Tunefurs
{
class ToggleButton final : public Component
{
public:
    Handle<Image> imgIcon;
    SpriteRef iconOn, iconOff;
    Handle<Image> imgBg;
    SpriteRef bgOn, bgOff;
    Handle<RectTransform> rectDot;
    Vec2 posOn{0}, posOff{0};
    Handle<Image> imgDot;
    SpriteRef dotOn, dotOff;

    // Makes the change, and gives the new state.
    std::function<bool()> onChangedState;

    void SetUp(bool isOn, std::function<bool()> changeState);
    void UpdateView(bool isOn);
    void OnButtonToggle();

private:
    void ShowSprites(bool isOn);

    bool isInited = false;
};

// A row of a card: the icon of that name, a caption and the switch. The whole row can be pressed.
ToggleButton& ToggleRow(GameObject& card, const std::string& icon, Color color, std::string caption);
} // namespace Zendrik::Tunefurs
