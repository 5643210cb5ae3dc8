/*
 * Builds the frame of a screen: canvases, backdrop, safe area, popup layer and cards. SceneCanvas
 * puts a popup manager with its own canvas beside the scene's canvas, and each canvas takes its
 * order from SortOrder. The functions return the part that callers fill, so BannerBoard and Card
 * hand back the board or card and not the area or shade around it. Kit widgets measure themselves
 * as they are built, so a canvas is scaled before it is returned.
 */
#include "framework/UI/Kit/Screens.h"

#include "engine/Core/Time.h"
#include "engine/UI/Painter.h"
#include "framework/UI/CanvasAutoScaler.h"
#include "framework/UI/Kit/Motion.h"
#include "framework/UI/UIBannerAutoResize.h"
#include "framework/UI/UIPopUpManager.h"
#include "framework/UI/UIPopUpNotification.h"

namespace Zendrik
{
namespace
{
constexpr float RIBBON_HEIGHT = 150;

// Paws and notes on a slanted grid that drifts up the screen.
class Wallpaper final : public Graphic
{
public:
    void Draw(Painter& painter, const Rect& bounds) override
    {
        constexpr float CELL = 270;
        constexpr double SPEED = 18;
        // Wraps after 540 units, or 30 s. That is two rows and two columns, after which paws and
        // notes fall on the same places again; a wrap after one cell would swap them.
        const auto drift = static_cast<float>(std::fmod(Time::RealNow() * SPEED, 2.0 * CELL));
        // The drift is added to x and y alike, so the grid starts three cells outside to stay
        // beyond the edge at every drift.
        const Vec2 corner = bounds.Min + drift - 3 * CELL;
        const Vec2 cells = bounds.Size() / CELL + 4.0f;
        for (int kind = 0; kind < 2; ++kind)
            for (int row = kind; row < cells.y; row += 2)
                for (int column = 0; column < cells.x; ++column)
                {
                    const Vec2 center = corner + Vec2(column + 0.5f * kind, row) * CELL;
                    if (const Rect mark = Rect::Around(center, Vec2(116)); !mark.Overlap(bounds).IsEmpty())
                        painter.Picture(*m_marks[kind], mark, WHITE.WithAlpha(0.11f));
                }
    }

private:
    std::array<SpriteRef, 2> m_marks{IconSprite("PawMark"), IconSprite("NoteMark")};
};

struct CardTitle final : Component
{
    Handle<Text> Caption;
};

// A name plate with a cat's ears.
Text& Ribbon(GameObject& card, std::string title, Color color)
{
    GameObject& ribbon = AddRect(card, "Ribbon", At::Top(0, RIBBON_HEIGHT / 2).Size(620, RIBBON_HEIGHT));
    for (const float side : {-1.0f, 1.0f})
    {
        Image& ear = Picture(ribbon, "UI/Kit/Ear", At::Top(side * 212, 76).Size(120, 110));
        ear.Tint = Lerp(color, WHITE, 0.15f);
        // One picture serves both ears; the mirroring also takes in the inner ear, which is its
        // child.
        ear.Object().Local.Scale.x = -side;
        Picture(ear.Object(), "UI/Kit/InnerEar", At::Fill());
    }
    Panel(ribbon, color, At::Fill()).Style = {
        .Radius = 64, .Outline = 8, .OutlineColor = Palette::INK, .Lip = 14, .Gloss = 0.8f, .Shadow = 10};
    return Label(ribbon, std::move(title), Typo::TITLE.Sized(74), At::Fill(44, 10, 44, 22));
}

void BuildPopUpLayer(GameObject& layer)
{
    auto& manager = layer.Add<UIPopUpManager>();
    GameObject& canvas = ScreenCanvas(layer, "PopupCanvas", SortOrder::POPUPS);
    manager.PopupCanvas = canvas.Get<Canvas>();
    manager.m_objBlackBG = Shade(canvas, 0.25f).Object();
    manager.m_objBlackBG->SetActive(false);
    manager.m_tranParent = AddRect(canvas, "PopUps");
    manager.m_tranBoardFull = AddRect(canvas, "BoardFull");
    manager.m_prefBoardNotify = &UIPopUpNotification::TEMPLATE;
}
} // namespace

GameObject& ScreenCanvas(GameObject& parent, std::string name, int order)
{
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<Canvas>(order);
    object.Add<CanvasScaler>();
    // DoScale looks up the CanvasScaler beside it, so that one has to be added first.
    object.Add<CanvasAutoScaler>().DoScale();
    return object;
}

GameObject& SceneCanvas(GameObject& scene)
{
    scene.BuildChild("UIPopUpManager", BuildPopUpLayer);
    return ScreenCanvas(scene, "Canvas", SortOrder::SCENE);
}

GameObject& SafeArea(GameObject& parent)
{
    GameObject& area = AddRect(parent, "SafeArea");
    area.Add<SafeAreaFitter>();
    return area;
}

GameObject& BannerBoard(GameObject& parent)
{
    GameObject& area = SafeArea(parent);
    GameObject& board = AddRect(area, "Board");
    auto& resize = board.Add<UIBannerAutoResize>();
    // The parent must already stand under a canvas. The ad strips are siblings of the board, so
    // they are not resized with it.
    resize.m_mainCanvas = parent.FindInParents<Canvas>();
    resize.m_boardResizer = board.Get<RectTransform>();
    resize.m_topAd = AddRect(area, "TopAd", At::Top().Wide()).Get<RectTransform>();
    resize.m_bottomAd = AddRect(area, "BottomAd", At::Bottom().Wide()).Get<RectTransform>();
    return board;
}

Shape& Shade(GameObject& parent, float opacity)
{
    // Far larger than the screen, which it must cover even while its popup slides or grows in.
    Shape& shade = Box(parent, Palette::NIGHT.WithAlpha(opacity), 0, At::Fill(-4000));
    shade.Object().Add<TouchBlocker>();
    return shade;
}

Shape& Backdrop(GameObject& parent, Color top, Color bottom)
{
    // Reaches 2 units past each edge, where rounding could otherwise leave a gap.
    Shape& backdrop = Box(parent, top, 0, At::Fill(-2));
    backdrop.BottomTint = bottom;
    backdrop.Object().Add<Wallpaper>();
    backdrop.Object().Add<TouchBlocker>();
    return backdrop;
}

GameObject& Card(GameObject& root, std::string title, Color ribbon, const Place& place)
{
    // The shade is a sibling of the card, so PopIn's scaling does not touch it.
    Shade(root);
    // Only the width gets a default; the height is left to the place and the column.
    GameObject& card = Column(root, 30, place.Width(place.SizeX.value_or(880)));
    auto& layout = card.Get<Layout>();
    // With a title the content starts 75 + 52 = 127 down, clear of the ribbon's lower half;
    // without one, 70.
    layout.PaddingStart = {40, title.empty() ? 70 : RIBBON_HEIGHT / 2 + 52};
    layout.PaddingEnd = {40, 78};
    card.Add<Shape>(Palette::CREAM,
                    ShapeStyle{.Radius = 76, .Outline = 8, .OutlineColor = Palette::INK, .Lip = 20, .Shadow = 22});
    card.Add<TouchBlocker>();
    if (!title.empty())
        card.Add<CardTitle>().Caption = Ribbon(card, std::move(title), ribbon);
    return PopIn(card);
}

// Only for a card made with a title, since Card adds CardTitle in that case alone.
Text& TitleOf(GameObject& card)
{
    return *card.Get<CardTitle>().Caption;
}

Button& CloseButton(GameObject& card, ButtonHandler onClick)
{
    Button& button = IconButton(card, "Close", Palette::CORAL, std::move(onClick), At::TopRight(24, 38).Size(120));
    // Replaces the radius of 120 * 0.33 = 39.6 that IconButton gave it.
    LookOf(button).Body->Style.Radius = ShapeStyle::ROUND;
    return button;
}
} // namespace Zendrik
