/*
 * Draws one house ad at a time on a canvas of its own, which hangs under the persistent root and
 * is torn down and rebuilt for every change. Load asks the network for an ad, draws it and then
 * reports it. Each drawing sets a short timer that ends in CountImpression, and the first
 * impression of an ad sets the longer timer that calls Load again. The refreshing is thus a loop
 * through loading, drawing and counting, and it rests while nothing is drawn.
 */
#include "services/Ads/Local/LocalAdView.h"

#include "engine/Core/Screen.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scenes.h"
#include "engine/UI/Canvas.h"
#include "services/Ads/Local/HouseAd.h"

namespace Services
{
using namespace HouseStyle;

namespace
{
constexpr float OPEN_HEIGHT = 250; // points, of a collapsible banner

// A corner is given in points down from the top left, but offsets in a Place grow upwards, so y
// changes its sign: (10, 20) becomes 10 units' worth right and 20 down.
Place PlaceOf(const AdViewPlacement& placement)
{
    if (const Vec2* corner = std::get_if<Vec2>(&placement))
        return At::TopLeft(corner->x * UNITS_PER_POINT, -corner->y * UNITS_PER_POINT);

    // Indexed by the number of the anchor, so the order here has to be that of AdAnchor.
    constexpr Place (*BY_ANCHOR[])(float, float) = {At::TopLeft, At::Top,        At::TopRight, At::Center,     At::Left,
                                                    At::Right,   At::BottomLeft, At::Bottom,   At::BottomRight};
    return BY_ANCHOR[static_cast<int>(std::get<AdAnchor>(placement))](0, 0);
}

void BuildStrip(GameObject& view, const HouseAd& ad)
{
    Wash(view, ad, {.Outline = 5, .OutlineColor = INK});
    view.Add<Clip>();
    // Both circles share the centre of the medallion, 30 + 124 / 2 = 92 from the left. The larger
    // starts at 92 - 210 = -118, outside the strip, which is why the view clips.
    for (const float diameter : {420.0f, 280.0f})
        Box(view, WHITE.WithAlpha(0.14f), {.Radius = ShapeStyle::ROUND}, At::Left(92 - diameter / 2).Size(diameter));
    Medallion(view, ad, 124, At::Left(30));
    Words(view, ad.Title, OUTLINED.Sized(52).Left(), At::Fill(180, 14, 130, 68));
    Words(view, ad.Line, PLAIN.Sized(32).Left(), At::Fill(182, 82, 24, 18));
    AdTag(view, 50, At::TopRight(-20, -20));
}

void BuildRectangle(GameObject& view, const HouseAd& ad)
{
    Wash(view, ad, {.Radius = 36, .Outline = 7, .OutlineColor = INK});
    // The halo lies around the medallion: 24 + 460 / 2 and 64 + 380 / 2 both put the centre 254
    // below the top.
    Box(view, WHITE.WithAlpha(0.16f), {.Radius = ShapeStyle::ROUND}, At::Top(0, -24).Size(460));
    Medallion(view, ad, 380, At::Top(0, -64));
    GameObject& card = Box(view, CREAM, {.Radius = 30}, At::Bottom(0, 30).Wide(30).Height(230)).Object();
    Words(card, ad.Title, PLAIN.Sized(70), At::Top(0, -20).Wide(30).Height(90));
    Words(card, ad.Line, PLAIN.Sized(38).Colored(MAUVE).Wrapped(), At::Bottom(0, 20).Wide(30).Height(100));
    AdTag(view, 60, At::TopLeft(30, -30));
}
} // namespace

// For example, 1170 pixels at 3 pixels per point are 390 points.
float ScreenWidthInPoints()
{
    return Use<Screen>().Size().x / Use<Screen>().PixelsPerPoint();
}

LocalAdView::~LocalAdView()
{
    // The canvas belongs to the persistent root and not to this view, so without this it would
    // stay on screen after the view is gone.
    if (!App().IsShuttingDown())
        Erase();
}

void LocalAdView::Load()
{
    Use<LocalAdNetwork>().Load(*this, [this](const AdTrouble& trouble) {
        // A failure leaves the earlier ad in place and sets no timer for another try.
        if (trouble)
            return OnLoadFailed(*trouble);
        m_ad = &Use<LocalAdNetwork>().NextAd();
        // Must come before Draw, whose timer counts the new ad only if this is false.
        m_isCounted = false;
        Draw();
        OnLoaded();
    });
}

void LocalAdView::SetHidden(bool hidden)
{
    if (hidden != std::exchange(m_isHidden, hidden))
        Draw();
}

void LocalAdView::CollapseAd()
{
    // Cleared first, since Draw chooses the height and the layout by it.
    IsCollapsible = false;
    Draw();
}

void LocalAdView::Draw()
{
    Erase();
    if (m_isHidden || !m_ad)
        return;

    m_canvas = Use<Scenes>().PersistentRoot().BuildChild("AdView", [this](GameObject& canvas) {
        canvas.Add<Canvas>(SortOrder::BANNER);
        GameObject& safeArea = AddRect(canvas, "SafeArea");
        safeArea.Add<SafeAreaFitter>();

        const Vec2 units = Vec2(Size.x, IsCollapsible ? OPEN_HEIGHT : Size.y) * UNITS_PER_POINT;
        Place place = PlaceOf(m_placement).Size(units.x, units.y);
        // A view as wide as the screen is stretched instead of getting a fixed width.
        if (Size.x >= ScreenWidthInPoints())
            place = PlaceOf(m_placement).Wide().Height(units.y); // and stays as wide when the window is resized
        GameObject& view = Box(safeArea, Background, {}, place).Object();
        OnTap(view, Guarded(*this, [this] { OnClicked(); }));

        // A height of 50 gives a strip; one of 250, or a banner still unfolded, gives the
        // rectangle.
        const bool isStrip = Size.y <= BANNER_HEIGHT && !IsCollapsible;
        isStrip ? BuildStrip(view, *m_ad) : BuildRectangle(view, *m_ad);
        if (IsCollapsible)
        {
            GameObject& fold = Raised(view, MAUVE, ShapeStyle::ROUND, At::TopRight(-24, -24).Size(120)).Object();
            Icon(fold, "Back", At::Center(0, 5).Size(70)).Object().Local.Rotation = Euler(0, 0, 90);
            fold.Add<Button>(Handler(*this, CollapseAd));
        }
    });

    // An ad that is hidden again as soon as it has loaded was never seen.
    constexpr float GLIMPSE = 0.1f;
    LocalAdNetwork::After(*this, GLIMPSE, [this] { CountImpression(); });
}

void LocalAdView::Erase()
{
    // Does nothing without a canvas, so it can be called at any time.
    if (GameObject* canvas = std::exchange(m_canvas, nullptr).Get())
    {
        canvas->SetActive(false);
        canvas->Destroy();
    }
}

void LocalAdView::CountImpression()
{
    // The canvas is tested first, so that a hidden ad is not marked as counted. Showing the same
    // ad again draws it anew but counts nothing more.
    if (!m_canvas || std::exchange(m_isCounted, true))
        return;
    OnImpression();
    LocalAdNetwork::After(*this, Use<LocalAdNetwork>().Settings.RefreshSeconds, [this] {
        // Read when the time is up, so switching it off also stops a refresh that is already
        // waiting.
        if (RefreshesItself)
            Load();
    });
}
} // namespace Services
