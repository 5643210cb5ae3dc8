// The shop is a stall over the upper half of the screen and a button at its foot. The cat on the road shows between.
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
constexpr float STALL_FOOT = 0.46f; // of the board's height
constexpr float OVERHANG = 500;     // reaches behind a notch and a banner
constexpr float AWNING_HEIGHT = 250;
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

void BuildAwning(GameObject& stall, UI_PopUp_Shop& shop)
{
    constexpr ShapeStyle CLOTH{
        .Radius = ShapeStyle::ROUND, .Outline = 6, .OutlineColor = Palette::INK, .Lip = 14, .Shadow = 14};
    for (int stripe = -STRIPES_EACH_SIDE; stripe <= STRIPES_EACH_SIDE; ++stripe)
    {
        const Place place = At::Top(static_cast<float>(stripe) * STRIPE_WIDTH, OVERHANG);
        AddRect(stall, "Stripe", place.Size(STRIPE_WIDTH + CLOTH.Outline, OVERHANG + AWNING_HEIGHT))
            .Add<Shape>(stripe % 2 ? Palette::CREAM : Palette::PINK, CLOTH);
    }

    GameObject& sign = Panel(stall, Palette::GRAPE, At::Top(0, -30).Size(440, 140)).Object();
    Label(sign, "Cat Shop", Typo::TITLE, At::Fill(24, 0, 24, 14));
    Counter(stall, "Coin", "", At::TopLeft(40, -56)).Object().Add<BalanceLabel>();
    IconButton(stall, "Close", Palette::CORAL, Handler(shop, OnButtonClose), At::TopRight(-30, -34));
}

void BuildStall(GameObject& board, UI_PopUp_Shop& shop)
{
    GameObject& stall = AddRect(board, "Stall");
    stall.Get<RectTransform>().AnchorMin.y = STALL_FOOT;
    Box(stall, Color::Hex(0x4A2F8C), 0, At::Fill(0, -OVERHANG, 0, SHELF_HEIGHT / 2)).BottomTint = Palette::GRAPE;

    GameObject& window = AddRect(stall, "Window", At::Fill(0, 0, 0, SHELF_HEIGHT / 2));
    window.Add<Clip>();
    Carousel& carousel = CarouselArea(window, 380, At::Fill(0, AWNING_HEIGHT, 0, 0));
    carousel.SideScale = 0.86f;
    carousel.PanelCentered.Add(shop, [&shop](int centered, int former) { shop.OnSnapToCat(centered, former); });
    carousel.Object().SetActive(false);
    shop.scrollSnap = carousel;
    shop.listContent = carousel.Object();

    Panel(stall, Palette::TANGERINE, At::Bottom().Wide(-60).Height(SHELF_HEIGHT));
    BuildAwning(stall, shop);
    shop.vfxAds = Fanfare(AddRect(stall, "Effect", At::Fill(0, AWNING_HEIGHT, 0, 0)), false);
}

// One of the three buttons at a time covers the mark of an unlocked cat.
void BuildOffers(GameObject& board, UI_PopUp_Shop& shop)
{
    GameObject& foot = AddRect(board, "Offers", At::Bottom(0, 60).Size(620, 160));

    GameObject& mark =
        Box(foot, Palette::NIGHT.WithAlpha(0.7f), ShapeStyle::ROUND, At::Center().Size(440, 116)).Object();
    GameObject& words = Row(mark, 16, At::Center());
    Picture(words, "UI/Result/TickFilled", At::Size(76));
    Label(words, "Selected", Typo::BOLD);
    shop.objUnlock = mark;

    Button& watch = AdButton(foot, "Watch", Handler(shop, OnButtonWatchAds), At::Fill());
    const TextStyle caption = LookOf(watch).Caption->Style;
    shop.txtAdsWatched = Label(*LookOf(watch).Face, "", caption);
    shop.objLock = watch.Object();
    Icon(watch.Object(), "Lock", At::TopRight(24, 40));

    Button& buy = ColorButton(foot, Palette::SKY, "Coin", "", Handler(shop, OnButtonBuyCoin), At::Fill());
    shop.btnCoin = buy.Object();
    shop.txtPrice = {Label(*LookOf(watch).Face, "", caption), LookOf(buy).Caption};
    shop.objUse = ColorButton(foot, Palette::MINT, "Paw", "Use", Handler(shop, OnBtnUse), At::Fill()).Object();
}

void BuildShopPopUp(GameObject& root)
{
    auto& shop = root.Add<UI_PopUp_Shop>();
    shop.database = &CatShopDatabase::Instance();
    shop.canvasGroup = root.Add<CanvasGroup>();
    root.Add<TouchBlocker>();

    Box(root, Palette::NIGHT.WithAlpha(0), 0, At::Bottom().Wide().Height(420)).BottomTint =
        Palette::NIGHT.WithAlpha(0.7f);
    GameObject& board = BannerBoard(root);
    BuildStall(board, shop);
    BuildOffers(board, shop);
}

const Template SHOP_POPUP(GameDataFilePath::UI_POPUP_SHOP, BuildShopPopUp);
} // namespace
} // namespace Zendrik::Tunefurs
