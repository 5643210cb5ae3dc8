// The shop is a stall over the upper half of the screen. The cat on the road stays in view below it.
#include "engine/Particles/CanvasParticles.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/UI/Kit/Kit.h"
#include "game/Data/CatShopDatabase.h"
#include "game/Screens/Shop/PrizeStage.h"
#include "game/Screens/Shop/UICatShopItem.h"
#include "game/Screens/Shop/UI_PopUp_Shop.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float STALL_FOOT = 0.48f; // of the screen's height
constexpr float OVERHANG = 500;     // reaches behind a notch and a banner
constexpr float AWNING_HEIGHT = 236;
constexpr float STRIPE_WIDTH = 135;
constexpr int STRIPES_EACH_SIDE = 14; // enough for a window wider than it is high
constexpr float SHELF_HEIGHT = 64;

// Keeps its label at the player's balance.
class BalanceLabel final : public Component
{
private:
    void OnEnable() override
    {
        RegisterListener(*this, ZKEventID::CoinChanged, &BalanceLabel::Show);
        Show();
    }
    void OnDisable() override { RemoveListener(*this, ZKEventID::CoinChanged, &BalanceLabel::Show); }
    void Show() { Object().Get<Text>().Value = std::to_string(ProfileManager::Instance().Coin()); }
};

void BuildAwning(GameObject& board, UI_PopUp_Shop& shop)
{
    constexpr ShapeStyle CLOTH{
        .Radius = ShapeStyle::ROUND, .Outline = 6, .OutlineColor = Palette::INK, .Lip = 14, .Shadow = 14};
    for (int stripe = -STRIPES_EACH_SIDE; stripe <= STRIPES_EACH_SIDE; ++stripe)
    {
        const Place place = At::Top(static_cast<float>(stripe) * STRIPE_WIDTH, OVERHANG);
        AddRect(board, "Stripe", place.Size(STRIPE_WIDTH + CLOTH.Outline, OVERHANG + AWNING_HEIGHT))
            .Add<Shape>(stripe % 2 ? Palette::CREAM : Palette::PINK, CLOTH);
    }

    GameObject& sign = Panel(board, Palette::GRAPE, At::Top(0, -30).Size(440, 140)).Object();
    Label(sign, "Cat Shop", Typo::TITLE, At::Fill(24, 0, 24, 14));
    GameObject& purse = Box(board, Palette::INK, ShapeStyle::ROUND, At::TopLeft(40, -56).Size(250, 84)).Object();
    Counter(purse, "Coin", "", At::Right().Size(260, 84)).Object().Add<BalanceLabel>();
    IconButton(board, "Close", Palette::CORAL, Handler(shop, OnButtonClose), At::TopRight(-30, -34));
}

// They hang from the shelf like a price tag. One of the three buttons at a time covers the mark of an unlocked cat.
void BuildOffers(GameObject& stall, UI_PopUp_Shop& shop)
{
    GameObject& tag = AddRect(stall, "Offers", At::Bottom(0, -92).Size(620, 140));

    GameObject& mark = Box(tag, Palette::INK, ShapeStyle::ROUND, At::Center().Size(440, 116)).Object();
    GameObject& words = Row(mark, 16, At::Center());
    Picture(words, "UI/Result/TickFilled", At::Size(76));
    Label(words, "Selected", Typo::BOLD);
    mark.SetActive(false);
    shop.objUnlock = mark;

    Button& watch = AdButton(tag, "Watch", Handler(shop, OnButtonWatchAds), At::Fill());
    const TextStyle caption = LookOf(watch).Caption->Style;
    shop.txtAdsWatched = Label(*LookOf(watch).Face, "", caption);
    shop.objLock = watch.Object();
    Icon(watch.Object(), "Lock", At::TopRight(26, 44));

    Button& buy = ColorButton(tag, Palette::SKY, "Coin", "", Handler(shop, OnButtonBuyCoin), At::Fill());
    shop.btnCoin = buy.Object();
    shop.txtPrice = {Label(*LookOf(watch).Face, "", caption), LookOf(buy).Caption};
    shop.objUse = ColorButton(tag, Palette::MINT, "Paw", "Use", Handler(shop, OnBtnUse), At::Fill()).Object();
}

// It is placed on the whole screen, as the cat is, so that a banner cannot push it down over the cat.
void BuildStall(GameObject& screen, UI_PopUp_Shop& shop)
{
    GameObject& stall = AddRect(screen, "Stall");
    stall.Get<RectTransform>().AnchorMin.y = STALL_FOOT;
    GameObject& wall = AddRect(stall, "Wall", At::Fill(0, 0, 0, SHELF_HEIGHT / 2));
    wall.Add<Clip>();
    Backdrop(wall, Color::Hex(0x4A2F8C), Palette::GRAPE);

    // The cards stand on the shelf, and the whole wall can be swiped.
    GameObject& row = AddRect(wall, "Row", At::Bottom(0, 16).Wide().Height(UICatShopItem::SIZE.y));
    Sunburst(row, Palette::CREAM.WithAlpha(0.7f), At::Center().Size(1100));
    Carousel& carousel = CarouselArea(row, 350, At::Fill(0, -OVERHANG, 0, -OVERHANG));
    carousel.PanelCentered.Add(shop, [&shop](int centered, int former) { shop.OnSnapToCat(centered, former); });
    carousel.Object().SetActive(false);
    shop.scrollSnap = carousel;
    shop.listContent = carousel.Object();

    Panel(stall, Palette::TANGERINE, At::Bottom().Wide(-60).Height(SHELF_HEIGHT));
    BuildOffers(stall, shop);
    shop.vfxAds = Fanfare(AddRect(stall, "Effect", At::Bottom().Size(UICatShopItem::SIZE.y)), false);
}

void BuildShopPopUp(GameObject& root)
{
    auto& shop = root.Add<UI_PopUp_Shop>();
    shop.database = &CatShopDatabase::Instance();
    shop.canvasGroup = root.Add<CanvasGroup>();
    root.Add<TouchBlocker>();

    BuildStall(root, shop);
    BuildAwning(BannerBoard(root), shop);
}

const Template SHOP_POPUP(GameDataFilePath::UI_POPUP_SHOP, BuildShopPopUp);
} // namespace
} // namespace Zendrik::Tunefurs
