/*
 * Builds buttons from shared parts and animates their press. Every builder goes through
 * PlainButton, which adds the Button and its ButtonLook, and then fills in the look's pieces. From
 * then on LateUpdate runs a spring towards the held state, and Show turns its depth into offsets,
 * colours and scale. Face must be set before the first LateUpdate, since Show uses it without a
 * test, while Body, Caption and Symbol may be absent.
 */
#include "framework/UI/Kit/Buttons.h"

#include "engine/Core/Time.h"

namespace Zendrik
{
namespace
{
constexpr float SMALLEST_TOUCH_TARGET = 120;
constexpr float LIP_SHARE = 0.115f; // of a button's height
constexpr float TRAVEL = 0.8f;      // of its lip
constexpr float BARE_SHRINK = 0.05f;

// A spring that overshoots a little on the way back up.
constexpr float STIFFNESS = 1100;
// Below 2 * sqrt(1100), about 66, the spring is underdamped, which is what makes it overshoot.
constexpr float DAMPING = 30;

Button& PlainButton(GameObject& parent, ButtonHandler onClick, const Place& place)
{
    GameObject& object = AddRect(parent, "Button", place);
    auto& button = object.Add<Button>(std::move(onClick));
    const Vec2 size = SizeOf(object);
    // A small button gets an invisible rim: a shorter side of 80 gives (120 - 80) / 2 = 20 on each
    // edge, one of 132 gives 0. A rectangle without a size keeps its margin as it was.
    if (const float side = std::min(size.x, size.y); side > 0)
        button.TouchMargin = std::max(0.0f, (SMALLEST_TOUCH_TARGET - side) / 2);
    object.Add<ButtonLook>();
    return button;
}

ButtonLook& AddBody(Button& button, Color color, float radius)
{
    const float height = SizeOf(button.Object()).y;
    const ShapeStyle candy{.Radius = radius,
                           .Outline = std::clamp(height * 0.045f, 5.0f, 7.0f),
                           .OutlineColor = Palette::INK,
                           .Lip = height * LIP_SHARE,
                           .Gloss = 1,
                           .Shadow = 8};
    ButtonLook& look = LookOf(button);
    look.FaceColor = color;
    look.Body = AddRect(button.Object(), "Body").Add<Shape>(color, candy);
    return look;
}
} // namespace

void ButtonLook::OnEnable()
{
    // A button hidden while pressed would otherwise come back still sunk.
    m_depth = m_speed = 0;
}

void ButtonLook::LateUpdate()
{
    const float target = Object().Get<Button>().IsHeld() ? 1 : 0;
    // The depth moves by the speed just updated, which keeps a stiff spring steadier than using
    // the old one.
    m_speed += ((target - m_depth) * STIFFNESS - m_speed * DAMPING) * Time::RealDelta();
    m_depth += m_speed * Time::RealDelta();
    Show();
}

void ButtonLook::Show()
{
    const bool isLive = Object().Get<Button>().Interactable;
    const float opacity = isLive ? 1 : 0.6f;
    if (Caption)
        Caption->Tint = isLive ? WHITE : Color::Hex(0xE9E2F2);
    if (Symbol)
        Symbol->Tint.a = opacity;
    if (!Body)
    {
        Face->Local.Scale = Vec3(1 - BARE_SHRINK * m_depth);
        return;
    }

    const Vec2 size = SizeOf(Object());
    const float lip = size.y * LIP_SHARE;
    // At a height of 150 the lip is 17.25 and a full press sinks 13.8 of it. Only the upper end is
    // capped, so a depth just below 0 lifts the face a little past its rest.
    const float sunk = lip * TRAVEL * std::min(m_depth, 1.0f);
    Body->Tint = isLive ? FaceColor : Palette::LILAC;
    Body->Style.Lip = lip - sunk;
    Body->Object().Get<RectTransform>().SetOffsets({0, 0}, {0, -sunk});
    Face->Local.Position.y = lip * 0.45f - sunk;
    // Shrinks a row that is too wide but never enlarges one: 600 by 150 leaves 600 - 60 = 540, so
    // a row of 720 is scaled to 0.75. The floor of 1 avoids a division by zero while the row has
    // no width.
    if (Caption)
        Face->Local.Scale = Vec3(std::min(1.0f, (size.x - size.y * 0.4f) / std::max(SizeOf(*Face).x, 1.0f)));
}

ButtonLook& LookOf(Button& button)
{
    return button.Object().Get<ButtonLook>();
}

Button& ColorButton(GameObject& parent, Color color, std::string_view icon, std::string caption, ButtonHandler onClick,
                    const Place& place)
{
    Button& button = PlainButton(parent, std::move(onClick), place.OrSize(600, 150));
    const float height = SizeOf(button.Object()).y;
    ButtonLook& look = AddBody(button, color, height * 0.38f);
    look.Face = Row(button.Object(), height * 0.1f, At::Center());
    if (!icon.empty())
        look.Symbol = Icon(*look.Face, icon, At::Size(height * 0.6f));
    look.Caption = Label(*look.Face, std::move(caption), Typo::BOLD.Sized(height * 0.42f));
    return button;
}

Button& PrimaryButton(GameObject& parent, std::string caption, ButtonHandler onClick, const Place& place)
{
    return ColorButton(parent, Palette::MINT, {}, std::move(caption), std::move(onClick), place);
}

Button& QuietButton(GameObject& parent, std::string caption, ButtonHandler onClick, const Place& place)
{
    // The size is filled in here first, so ColorButton's own default height of 150 does not apply.
    return ColorButton(parent, Palette::SKY, {}, std::move(caption), std::move(onClick), place.OrSize(600, 130));
}

Button& AdButton(GameObject& parent, std::string caption, ButtonHandler onClick, const Place& place)
{
    return ColorButton(parent, Palette::SUN, "Ad", std::move(caption), std::move(onClick), place);
}

Button& IconButton(GameObject& parent, std::string_view icon, Color color, ButtonHandler onClick, const Place& place)
{
    Button& button = PlainButton(parent, std::move(onClick), place.OrSize(132, 132));
    const float height = SizeOf(button.Object()).y;
    ButtonLook& look = AddBody(button, color, height * 0.33f);
    look.Face = AddRect(button.Object(), "Face");
    look.Symbol = Icon(*look.Face, icon, At::Center().Size(height * 0.64f));
    return button;
}

Button& TextButton(GameObject& parent, std::string caption, const TextStyle& style, ButtonHandler onClick,
                   const Place& place)
{
    Button& button = BareButton(parent, std::move(onClick), place.OrSize(420, 120));
    ButtonLook& look = LookOf(button);
    look.Caption = Label(*look.Face, std::move(caption), style, At::Fill());
    return button;
}

Button& BareButton(GameObject& parent, ButtonHandler onClick, const Place& place)
{
    Button& button = PlainButton(parent, std::move(onClick), place);
    LookOf(button).Face = AddRect(button.Object(), "Face");
    return button;
}
} // namespace Zendrik
