/*
 * Builds interface pieces as children of a given parent, by way of AddRect and the components put
 * on the new object. For Label and Stack, a size missing from the place means that the content
 * decides it, which they pass on as hug flags. The compound pieces are made of the simple ones:
 * Pill is a Row with a Shape and a Label, and Counter lays an Icon and a Label over a Box. Both
 * scale their text with their height.
 */
#include "framework/UI/Kit/Widgets.h"

#include "framework/UI/Kit/Motion.h"

namespace Zendrik
{
namespace
{
// Width and height are judged apart: a place that gives only a width keeps it, and the stack hugs
// its children in height.
GameObject& Stack(GameObject& parent, std::string name, Axis direction, float spacing, const Place& place)
{
    GameObject& stack = AddRect(parent, std::move(name), place);
    auto& layout = stack.Add<Layout>(direction, spacing);
    layout.HugsWidth = !place.SizeX;
    layout.HugsHeight = !place.SizeY;
    return stack;
}
} // namespace

Text& Label(GameObject& parent, std::string text, const TextStyle& style, const Place& place)
{
    auto& label = AddRect(parent, "Label", place).Add<Text>(std::move(text), style);
    label.HugsWidth = !place.SizeX;
    label.HugsHeight = !place.SizeY;
    return label;
}

Text& Paragraph(GameObject& parent, std::string text, const TextStyle& style)
{
    return Label(parent, std::move(text), style.Wrapped(), At::Wide(70));
}

SpriteRef IconSprite(std::string_view name)
{
    // The += is there because std::string has no + for a string_view before C++26. The name "Cat"
    // gives "UI/Icons/Cat".
    return LoadSprite(std::string("UI/Icons/") += name);
}

Image& Icon(GameObject& parent, std::string_view name, const Place& place)
{
    return AddRect(parent, std::string(name), place.OrSize(96, 96)).Add<Image>(IconSprite(name));
}

Image& Picture(GameObject& parent, std::string_view path, const Place& place)
{
    auto& image = AddRect(parent, "Picture", place).Add<Image>(path.empty() ? SpriteRef() : LoadSprite(path));
    // One given dimension is enough to keep the place's own rectangle; the sprite's size counts
    // only when both are missing.
    if (!place.SizeX && !place.SizeY)
        image.SetNativeSize();
    return image;
}

GameObject& Row(GameObject& parent, float spacing, const Place& place)
{
    return Stack(parent, "Row", Axis::Horizontal, spacing, place);
}

GameObject& Column(GameObject& parent, float spacing, const Place& place)
{
    return Stack(parent, "Column", Axis::Vertical, spacing, place);
}

GameObject& WrappingRow(GameObject& parent, float spacing, const Place& place)
{
    GameObject& row = Row(parent, spacing, place);
    row.Get<Layout>().Wraps = true;
    return row;
}

void Gap(GameObject& parent, float size)
{
    AddRect(parent, "Gap", At::Size(size));
}

Shape& Box(GameObject& parent, Color color, float radius, const Place& place)
{
    return AddRect(parent, "Box", place).Add<Shape>(color, ShapeStyle{.Radius = radius});
}

Shape& Panel(GameObject& parent, Color color, const Place& place)
{
    constexpr ShapeStyle RAISED{.Radius = 44, .Outline = 6, .OutlineColor = Palette::INK, .Lip = 12, .Shadow = 8};
    return AddRect(parent, "Panel", place).Add<Shape>(color, RAISED);
}

Shape& Well(GameObject& parent, const Place& place)
{
    // The negative lip makes this look sunken, where Panel's positive one makes it look raised.
    return AddRect(parent, "Well", place).Add<Shape>(Palette::BISCUIT, ShapeStyle{.Radius = 40, .Lip = -7});
}

Text& Pill(GameObject& parent, std::string text, Color color, const Place& place)
{
    // The height is settled first because the padding and the text size follow from it: at 56 the
    // padding is 20.16 at each end and the text 31.92. With the height fixed in the place, the row
    // hugs its label in width only.
    const float height = place.SizeY.value_or(56);
    GameObject& pill = Row(parent, 8, place.Height(height));
    auto& layout = pill.Get<Layout>();
    layout.PaddingStart = layout.PaddingEnd = {height * 0.36f, 0};
    pill.Add<Shape>(color, ShapeStyle{.Radius = ShapeStyle::ROUND, .Outline = 4.5f, .OutlineColor = Palette::INK});
    // In a pill of given width the label fills the space between margins of 14. Otherwise it keeps
    // its natural size, and the pill grows with the text.
    return Label(pill, std::move(text), Typo::BOLD.Sized(height * 0.57f),
                 place.SizeX ? At::Fill(14, 0, 14, 0) : Place());
}

Text& Counter(GameObject& parent, std::string_view icon, std::string text, const Place& place)
{
    const float height = place.SizeY.value_or(84);
    GameObject& counter = AddRect(parent, "Counter", place.OrSize(260, height));
    // The box goes in first, so that the icon and the number lie on it. At a height of 84 the icon
    // is 102.48 across, larger than the counter itself, and is shifted 6.72 past the left edge;
    // the text starts at 94.08 to leave room for it.
    Box(counter, Palette::NIGHT.WithAlpha(0.6f), ShapeStyle::ROUND, At::Fill(height * 0.2f, 0, 0, 0));
    Icon(counter, icon, At::Left(-height * 0.08f).Size(height * 1.22f));
    return Label(counter, std::move(text), Typo::BOLD.Sized(height * 0.62f),
                 At::Fill(height * 1.12f, 0, height * 0.26f, 0));
}

Image& AdMark(GameObject& parent, const Place& place)
{
    return Icon(parent, "Ad", place.OrSize(84, 84));
}

GameObject& AlertDot(GameObject& parent)
{
    GameObject& dot = AddRect(parent, "AlertDot", At::TopRight(14, 14).Size(52));
    dot.Add<Shape>(Palette::CORAL, ShapeStyle{.Radius = ShapeStyle::ROUND, .Outline = 5, .OutlineColor = Palette::INK});
    Label(dot, "!", Typo::BODY.Sized(38).Colored(WHITE), At::Fill());
    return Pulse(dot, 0.12f);
}
} // namespace Zendrik
