/*
 * Counts a run's coins into the purse in visible steps. Play sets the purse back to the balance
 * before the run, Spill throws the coins one after another, and each coin carries the total to
 * show when it lands. With nothing earned no coin flies, and the purse already shows the right
 * balance.
 */
#include "game/Screens/Result/CoinFlight.h"

#include "engine/Tween/Tween.h"
#include "framework/UI/Kit/Widgets.h"

namespace Zendrik::Tunefurs::UI
{
namespace
{
// Larger earnings are shared out among this many coins.
constexpr int MOST_COINS = 12;
constexpr float START_DELAY = 0.8f;
constexpr float COIN_INTERVAL = 0.06f;
constexpr float FLIGHT_SECONDS = 0.75f;
constexpr float SPILL_REACH = 380;
constexpr float GOLDEN_ANGLE = 137.5f; // spreads any number of coins evenly
} // namespace

void CoinFlight::Play(int earned, int balance)
{
    Earned->Value = "+" + std::to_string(earned);
    Purse->Value = std::to_string(balance - earned);
    StartRoutine(Spill(earned, balance));
}

Task CoinFlight::Spill(int earned, int balance)
{
    co_await Seconds(START_DELAY);
    const int count = std::min(earned, MOST_COINS);
    for (int coin = 1; coin <= count; ++coin)
    {
        // With a balance of 150, of which 50 were earned, 12 coins fly: the first shows 100 + 50 *
        // 1 / 12 = 104, the last exactly 150. Dividing before multiplying would lose the
        // remainder.
        Throw(Radians(GOLDEN_ANGLE * static_cast<float>(coin)), balance - earned + earned * coin / count);
        co_await Seconds(COIN_INTERVAL);
    }
}

void CoinFlight::Throw(float angle, int balanceOnArrival)
{
    const UIFrame air = UIFrame::Of(*Air);
    const Vec2 from = air.FromScreen(ScreenPosition(Object()));
    const Vec2 bend = from + Vec2(std::cos(angle), std::sin(angle)) * SPILL_REACH;
    const Vec2 to = air.FromScreen(ScreenPosition(*PursePill));

    GameObject& coin = Icon(*Air, "Coin", At::Center(from.x, from.y).Size(84)).Object();
    const auto fly = [&coin, from, bend, to](float progress) {
        // Blending the two lerps gives a quadratic curve that leaves from, is drawn towards bend
        // and ends at to. The scale goes from 0.8 up to 1.3 halfway and back.
        coin.Local.Position = {Lerp(Lerp(from, bend, progress), Lerp(bend, to, progress), progress), 0};
        coin.Local.Scale = Vec3(0.8f + 0.5f * std::sin(progress * PI));
    };
    Animate(coin, FLIGHT_SECONDS, fly).SetEase(Ease::InSine).OnComplete(Guarded(*this, [this, &coin, balanceOnArrival] {
        coin.Destroy();
        CountIn(balanceOnArrival);
    }));
}

void CoinFlight::CountIn(int balance)
{
    Purse->Value = std::to_string(balance);
    // Coins land closer together than the 0.2 seconds the pill takes to shrink, so the running
    // tween is stopped before a new one starts.
    KillTweens(*PursePill);
    PursePill->Local.Scale = Vec3(1.12f);
    ScaleTo(*PursePill, Vec3(1), 0.2f);
}
} // namespace Zendrik::Tunefurs::UI
