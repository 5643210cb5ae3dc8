// Buttons that sink under the finger and turn grey when they are not interactable. None plays a sound of its own.
#pragma once

#include "engine/UI/Button.h"
#include "framework/UI/Kit/Widgets.h"

namespace Zendrik
{
// Beside every Button of the kit: animates it, and holds its pieces.
class ButtonLook final : public Component
{
public:
    Color FaceColor = WHITE;
    Handle<Shape> Body;      // absent from a bare button
    Handle<GameObject> Face; // what sinks; a Row on a button with a caption
    Handle<Text> Caption;
    Handle<Image> Symbol; // the icon, or the ad mark

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Show();

    float m_depth = 0; // 1 is fully pressed
    float m_speed = 0;
};

ButtonLook& LookOf(Button& button);

// A caption, after an icon if one is named; 600 by 150. Both follow the button's height.
Button& ColorButton(GameObject& parent, Color color, std::string_view icon, std::string caption, ButtonHandler onClick,
                    const Place& place = {});

// The main action, a lesser one, and one that costs an ad.
Button& PrimaryButton(GameObject& parent, std::string caption, ButtonHandler onClick, const Place& place = {});
Button& QuietButton(GameObject& parent, std::string caption, ButtonHandler onClick, const Place& place = {});
Button& AdButton(GameObject& parent, std::string caption, ButtonHandler onClick, const Place& place = {});

// An icon on a rounded square; 132 square.
Button& IconButton(GameObject& parent, std::string_view icon, Color color, ButtonHandler onClick,
                   const Place& place = {});

// Words alone, such as a link or "No thanks"; 420 by 120.
Button& TextButton(GameObject& parent, std::string caption, const TextStyle& style, ButtonHandler onClick,
                   const Place& place = {});

// Shows only what is put under LookOf(button).Face, and shrinks a little when pressed.
Button& BareButton(GameObject& parent, ButtonHandler onClick, const Place& place = At::Fill());
} // namespace Zendrik
