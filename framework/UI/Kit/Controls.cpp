/*
 * Assembles controls from rectangles, shapes and engine components; apart from Stars, each public
 * builder returns the component that drives its control. Sizes are worked out once, from the
 * rectangle at building time, so resizing it later does not redo them. SwitchLook is the
 * exception, as it measures its object and places the knob in every LateUpdate.
 */
#include "framework/UI/Kit/Controls.h"

#include "engine/Core/Time.h"
#include "engine/UI/Canvas.h"

namespace Zendrik
{
namespace
{
constexpr ShapeStyle TRACK{.Radius = ShapeStyle::ROUND, .Outline = 6, .OutlineColor = Palette::INK, .Lip = -7};

// Slides a switch's knob after its toggle.
class SwitchLook final : public Component
{
public:
    SwitchLook(Shape& track, GameObject& knob, bool isOn) : m_track(track), m_knob(knob), m_amount(isOn ? 1 : 0) {}

protected:
    void LateUpdate() override
    {
        const float target = Object().Get<Toggle>().IsOn ? 1 : 0;
        // The knob keeps the same pace at any frame rate: after 1/60 s about 72% of the distance
        // is left, after 0.1 s about 14%.
        m_amount = Lerp(target, m_amount, std::exp(-20 * Time::RealDelta()));
        const Vec2 size = SizeOf(Object());
        m_track->Tint = Lerp(Palette::LILAC, Palette::MINT, m_amount);
        // On a switch of 180 by 96 the knob rests 42 left or right of the middle.
        m_knob->Local.Position.x = (m_amount - 0.5f) * (size.x - size.y);
    }

private:
    Handle<Shape> m_track;
    Handle<GameObject> m_knob;
    float m_amount;
};

GameObject& ClippedArea(GameObject& parent, std::string name, const Place& place)
{
    GameObject& area = AddRect(parent, std::move(name), place);
    area.Add<Clip>();
    return area;
}
} // namespace

Slider& ProgressBar(GameObject& parent, Color color, const Place& place)
{
    GameObject& bar = AddRect(parent, "ProgressBar", place.OrSize(700, 56));
    bar.Add<Shape>(Color::Hex(0x6B5588), TRACK);

    // The fill is never narrower than it is high, so both its ends stay round.
    const float inset = TRACK.Outline;
    const float cap = SizeOf(bar).y - 2 * inset;
    // At 700 by 56 the cap is 44: the lane starts 50 from the left, and the fill reaches 44 back
    // over its edge. An empty bar therefore still shows a round dot of 44.
    GameObject& lane = AddRect(bar, "Lane", At::Fill(inset + cap, inset, inset, inset));
    GameObject& fill = AddRect(lane, "Fill", At::Fill(-cap, 0, 0, 0));
    fill.Add<Shape>(color, ShapeStyle{.Radius = ShapeStyle::ROUND, .Lip = cap * 0.16f, .Gloss = 1});

    auto& slider = bar.Add<Slider>();
    // The bar only displays a value, and touches go through to what lies behind it.
    slider.Interactable = false;
    slider.FillRect = fill.Get<RectTransform>();
    bar.Add<CanvasGroup>().BlocksTouches = false;
    return slider;
}

void StarRow::Show(int count) const
{
    // A count of 2 shows the first two and hides the third; 0 or less hides all, and more than 3
    // shows all.
    for (const Handle<GameObject>& star : Won)
        star->SetActive(count-- > 0);
}

StarRow Stars(GameObject& parent, float starSize, const Place& place)
{
    StarRow row{Row(parent, starSize * 0.04f, place)};
    for (Handle<GameObject>& won : row.Won)
        won = Icon(Icon(*row.Root, "StarEmpty", At::Size(starSize)).Object(), "Star", At::Fill()).Object();
    row.Show(0);
    return row;
}

Toggle& Switch(GameObject& parent, bool isOn, const Place& place)
{
    GameObject& object = AddRect(parent, "Switch", place.OrSize(180, 96));
    auto& track = AddRect(object, "Track", At::Fill(8)).Add<Shape>(Palette::LILAC, TRACK);
    Shape& knob = Panel(object, WHITE, At::Center().Size(SizeOf(object).y));
    knob.Style.Radius = ShapeStyle::ROUND;

    auto& toggle = object.Add<Toggle>();
    toggle.IsOn = isOn;
    toggle.TouchMargin = 12;
    object.Add<SwitchLook>(track, knob.Object(), isOn);
    return toggle;
}

InputField& TextField(GameObject& parent, std::string placeholder, const Place& place)
{
    GameObject& object = AddRect(parent, "TextField", place.OrSize(700, 110));
    object.Add<Shape>(WHITE, ShapeStyle{.Radius = 32, .Outline = 5, .OutlineColor = Palette::INK, .Lip = -6});

    TextStyle style = Typo::BODY.Sized(42).Left();
    // Set before the labels are made, as both are given this style.
    style.Wraps = SizeOf(object).y > 150;
    const Place inside = At::Fill(30, 14, 30, 8);
    auto& field = object.Add<InputField>();
    field.Placeholder = Label(object, std::move(placeholder), style.Colored(Palette::MAUVE), inside).Object();
    field.Display = Label(object, "", style, inside);
    return field;
}

ScrollView& ScrollArea(GameObject& parent, Axis direction, float spacing, const Place& place)
{
    GameObject& area = ClippedArea(parent, "ScrollArea", place);
    // The content is pinned to the top or left edge, and grows away from it as items are added.
    GameObject& content =
        direction == Axis::Vertical ? Column(area, spacing, At::Top().Wide()) : Row(area, spacing, At::Left().Tall());
    return area.Add<ScrollView>(direction, content);
}

RecyclingList& ListArea(GameObject& parent, const Place& place)
{
    return ClippedArea(parent, "ListArea", place).Add<RecyclingList>();
}

Carousel& CarouselArea(GameObject& parent, float pitch, const Place& place)
{
    return ClippedArea(parent, "CarouselArea", place).Add<Carousel>(pitch);
}
} // namespace Zendrik
