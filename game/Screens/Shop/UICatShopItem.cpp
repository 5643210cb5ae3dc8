/*
 * Builds one cat's card and moves it between its locked, owned and selected looks. SetUp must come
 * first, since it stores the cat that later methods read; selecting and unselecting then go
 * through Pose, which swaps the background and moves the card. When RefreshView finds the cat
 * unlocked, it starts a chain: the lock moves to the middle, rattles and bursts, and then the card
 * takes its owned colours.
 */
#include "game/Screens/Shop/UICatShopItem.h"

#include "engine/Tween/Tween.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/UI/Kit/Kit.h"
#include "game/Data/CatShopDatabase.h"
#include "game/Screens/Shop/PrizeStage.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float SELECTED_ICON_SCALE = 1.25f;
constexpr float SELECTED_LIFT = 32;
constexpr float MOVE_SECONDS = 0.3f;
constexpr float OPEN_SECONDS = 0.5f;

// The name's strip lies right of the middle, to leave room for the lock; this takes it back there.
constexpr float UNLOCKED_NAME_X = -16;
constexpr float NAME_Y = -153;
constexpr Vec2 NAME_SIZE{170, 70};

// The twinkle fills the card above the name, and keeps off its letters.
void AddSparkles(GameObject& selected)
{
    // The top is 235 and the bottom -153 + 35 + 42 = -76, so births fill an area 340 by 311
    // centred at y 79.5. A twinkle born on the lower edge reaches down to -118, just where the
    // name's box begins.
    const float top = UICatShopItem::SIZE.y / 2;
    const float bottom = NAME_Y + NAME_SIZE.y / 2 + SPARKLE_REACH;
    Sparkles(selected, {UICatShopItem::SIZE.x, top - bottom}, {0, (top + bottom) / 2});
}

void BuildShopItem(GameObject& root)
{
    SetPlace(root, At::Center().Size(UICatShopItem::SIZE.x, UICatShopItem::SIZE.y));
    auto& item = root.Add<UICatShopItem>();
    item.defaultBg = LoadSprite("UI/Shop/CardLocked");
    item.unlockedBg = LoadSprite("UI/Shop/CardOwned");
    item.selectedBg = LoadSprite("UI/Shop/CardSelected");

    GameObject& card = AddRect(*LookOf(BareButton(root, Handler(item, OnButtonPick))).Face, "Card");
    item._main = card;
    item.imgBg = Picture(card, "", At::Center());
    item._imageBgrMask = Box(card, WHITE, 36, At::Center(0, 24).Size(260, 264));
    Picture(item._imageBgrMask->Object(), "Particles/Glow", At::Fill()).Tint = WHITE.WithAlpha(0.7f);
    item.imgIcon = Picture(card, "", At::Center(0, 24).Size(216));

    GameObject& strip = AddRect(card, "Name", At::Center(-UNLOCKED_NAME_X, NAME_Y).Size(0));
    item._nameText = Label(strip, "", Typo::HEADING.Sized(48), At::Center().Size(NAME_SIZE.x, NAME_SIZE.y));
    item.objLock = Icon(card, "Lock", At::Center(-104, -150).Size(76)).Object();
    item.objSelected = AddRect(card, "Selected");
    AddSparkles(*item.objSelected);
}
} // namespace

const Template UICatShopItem::TEMPLATE("Prefabs/UI_CatShopItem", BuildShopItem);

void UICatShopItem::SetUp(int panelIndex, const CatShopModel& cat)
{
    index = panelIndex;
    // A pointer, not a copy, so the cat's record must outlive the card.
    catModel = &cat;
    isUnlocked = ProfileManager::Instance().IsUnlockedCat(cat);
    Object().Add<ListItemId>().Value = cat.ID;

    imgIcon->Picture = cat.Icon;
    _nameText->Value = cat.Name;
    // The locked tint goes on first, and ShowAsUnlocked replaces it for an owned cat.
    _imageBgrMask->Tint = colorLock;
    if (isUnlocked)
        ShowAsUnlocked();
    // Reads isUnlocked to choose the background and the lock, so it has to follow the lines that
    // set it.
    UnselectItem();
}

void UICatShopItem::OnSelectItem()
{
    objSelected->SetActive(true);
    Pose(selectedBg, SELECTED_ICON_SCALE, SELECTED_LIFT);
}

void UICatShopItem::UnselectItem()
{
    objSelected->SetActive(false);
    objLock->SetActive(!isUnlocked);
    Pose(isUnlocked ? unlockedBg : defaultBg, 1, 0);
}

void UICatShopItem::Pose(const SpriteRef& background, float iconScale, float lift)
{
    imgBg->Picture = background;
    // Must follow the change of picture, because the size is taken from the sprite now in place.
    imgBg->SetNativeSize();
    imgIcon->Object().Local.Scale = Vec3(iconScale);
    // Stops an earlier move, so a quick swipe back doesn't leave two tweens on the card.
    KillTweens(*_main);
    LocalMoveTo(*_main, {0, lift, 0}, MOVE_SECONDS).SetEase(Ease::InOutSine);
}

void UICatShopItem::RefreshView()
{
    imgIcon->Picture = catModel->Icon;
    isUnlocked = ProfileManager::Instance().IsUnlockedCat(*catModel);
    // The tint and the name wait for the end of the animation, although isUnlocked is already true
    // here.
    if (isUnlocked)
        LocalMoveTo(*objLock, Vec3(0), MOVE_SECONDS).SetEase(Ease::OutSine).OnComplete([this] { PlayAnimUnlock(); });
    else
        _imageBgrMask->Tint = colorLock;
}

// The lock swells, rattles ever harder and bursts.
void UICatShopItem::PlayAnimUnlock()
{
    const auto rattle = [this](float progress) {
        objLock->Local.Scale = Vec3(1 + 1.4f * progress);
        // The swing widens with progress and makes four full turns of the sine. At 0.5625 the sine
        // is 1 and the angle 22 * 0.5625, about 12.4; at 1 the sine is back at 0, so the lock ends
        // upright at 2.4 times its size.
        objLock->Local.Rotation = Euler(0, 0, 22 * progress * std::sin(progress * 8 * PI));
    };
    Animate(*objLock, OPEN_SECONDS, rattle).UseRealTime().OnComplete([this] {
        // The lock shrinks away while the card behind it changes colour at once.
        ScaleTo(*objLock, Vec3(0), 0.15f).SetEase(Ease::InBack).UseRealTime();
        ShowAsUnlocked();
    });
}

void UICatShopItem::ShowAsUnlocked()
{
    _imageBgrMask->Tint = catModel->ColorBgMask;
    // The strip stays at x 16, so the label at -16 within it lands on the card's middle.
    _nameText->Object().Local.Position.x = UNLOCKED_NAME_X;
}
} // namespace Zendrik::Tunefurs
