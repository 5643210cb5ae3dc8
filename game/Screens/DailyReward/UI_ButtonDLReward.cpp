/*
 * Builds one slot of the calendar and shows how its day stands. RewardSlot makes the layers and
 * stores their handles, then Setup must fill in the reward and choose which layers are visible. On
 * a claim, AnimateCollect moves a copy of the icon away, and StampAsClaimed follows when that move
 * is complete.
 */
#include "game/Screens/DailyReward/UI_ButtonDLReward.h"

#include "engine/Tween/Tween.h"
#include "framework/UI/Kit/Kit.h"
#include "game/Data/CatShopDatabase.h"

#include <fmt/core.h>

namespace Zendrik::DailyReward
{
namespace
{
constexpr float FADE_DELAY_SHARE = 0.66f;
constexpr float STAMP_SECONDS = 0.3f;
constexpr int HEAP_OF_COINS = 200;
} // namespace

void UI_ButtonDLReward::Setup(const RewardItem& reward, int state, bool canClaimToday)
{
    m_reward = reward;
    // State 0 shows the halo, and the glow too if the day can be claimed now. State -1 shows just
    // the claimed veil, and state 2 none of the three.
    m_currentObj->SetActive(state == 0);
    m_unlockObj->SetActive(state == 0 && canClaimToday);
    m_claimedObj->SetActive(state < 0);
    m_txtAmout->Value = fmt::format("x{}", reward.amount);
    m_txtAmout->Object().SetActive(reward.type == RewardType::Coin);
    // A cat that the shop doesn't know keeps the general picture that RewardSlot chose.
    if (reward.type == RewardType::Skin && m_catShopDatabase)
        if (const Tunefurs::CatShopModel* cat = m_catShopDatabase->GetCat(reward.amount))
            m_icon->Picture = cat->Icon;
}

void UI_ButtonDLReward::AnimateCollect(const TweenConfig& tweenMove)
{
    const Vec2 size = SizeOf(m_icon->Object());
    GameObject& copy = AddRect(Object(), "Collected", At::Center().Size(size.x, size.y));
    auto& image = copy.Add<Image>(m_icon->Picture);
    // The icon may sit off the slot's centre, as a cat's does by 22, so the copy is moved from the
    // centre to where the icon appears on screen. The icon itself stays in the slot.
    SetScreenPosition(copy, ScreenPosition(m_icon->Object()));

    TweenTo(image, image.Tint.a, 0, tweenMove.duration).SetDelay(tweenMove.duration * FADE_DELAY_SHARE);
    TweenTo(copy, copy.Local.Position.y, copy.Local.Position.y + tweenMove.value, tweenMove.duration)
        .SetEase(tweenMove.ease)
        .OnComplete([this, &copy] {
            copy.Destroy();
            StampAsClaimed();
        });
}

void UI_ButtonDLReward::StampAsClaimed()
{
    m_claimedObj->SetActive(true);
    // The scale starts from nothing, and OutBack carries it a little past full size before it
    // settles at 1.
    m_claimedObj->Local.Scale = Vec3(0);
    ScaleTo(*m_claimedObj, Vec3(1), STAMP_SECONDS).SetEase(Ease::OutBack);
}

UI_ButtonDLReward& RewardSlot(GameObject& calendar, int day, const RewardItem& reward, bool isGrand)
{
    const bool isCat = reward.type == RewardType::Skin;
    GameObject& root = AddRect(calendar, "Day", isGrand ? At::Size(824, 290) : At::Size(260, 300));
    auto& slot = root.Add<UI_ButtonDLReward>();
    slot.m_catShopDatabase = &Tunefurs::CatShopDatabase::Instance();

    Shape& halo = Box(root, Palette::SUN, 54, At::Fill(-11));
    slot.m_currentObj = halo.Object();
    Shape& panel = Panel(root, isGrand ? Palette::GRAPE : Color::Hex(isCat ? 0xE2D2FF : 0xD5F0FF), At::Fill());
    panel.BottomTint = isGrand ? Palette::PINK : WHITE;

    Shape& glow = Panel(root, Palette::SUN, At::Fill());
    glow.BottomTint = Color::Hex(0xFFEFB0);
    // On an ordinary day the sunburst is a child of this glow, so Setup shows and hides both
    // together. The grand day's sunburst hangs in a window of its own and doesn't depend on the
    // state.
    slot.m_unlockObj = glow.Object();

    if (isGrand)
    {
        GameObject& window = AddRect(root, "Window", At::Fill(8, 8, 8, 20));
        window.Add<Clip>();
        Sunburst(window, WHITE.WithAlpha(0.9f), At::Center(210, 0).Size(520));
        Label(root, fmt::format("Day {}", day), Typo::TITLE.Sized(96).Colored(Palette::SUN), At::Center(-170, 52));
        Label(root, isCat ? "A rare cat!" : "Jackpot!", Typo::BOLD, At::Center(-170, -50));
    }
    else
    {
        Sunburst(glow.Object(), WHITE, At::Center().Size(256));
        Pill(root, fmt::format("Day {}", day), isCat ? Palette::GRAPE : Palette::SKY, At::Top(0, -16).Size(170, 58));
    }

    const Place iconPlace = isGrand ? At::Center(210, 10).Size(250)
                            : isCat ? At::Center(0, -22).Size(200)
                                    : At::Center(0, 0).Size(reward.amount < HEAP_OF_COINS ? 124 : 146);
    // 199 coins get the picture of a single coin at size 124, and 200 get the heap at 146. On the
    // grand day the amount still picks the picture, but the size is 250 either way.
    slot.m_icon = Icon(root, isCat ? "Cat" : reward.amount < HEAP_OF_COINS ? "Coin" : "Coins", iconPlace);
    // Empty until Setup writes the amount; Setup also hides it for a cat, where the number is an
    // id.
    slot.m_txtAmout = Label(root, "", Typo::HEADING.Sized(52), At::Bottom(0, 22));

    Shape& veil = Box(root, Color::Hex(0xC4F2CB, 0.66f), 38, At::Fill(6));
    // The stamp and its check mark are children of the veil, so showing or scaling m_claimedObj
    // takes them along.
    slot.m_claimedObj = veil.Object();
    Shape& stamp = Panel(veil.Object(), Palette::MINT, At::Center().Size(136));
    stamp.Style.Radius = ShapeStyle::ROUND;
    Icon(stamp.Object(), "Check", At::Center(0, 6).Size(90));
    return slot;
}
} // namespace Zendrik::DailyReward
