/*
 * Builds the drag hint from a track picture and a hand that a small component swings from side to
 * side.
 */
#include "game/MainGame/Hud/DragHint.h"

#include "engine/Core/Time.h"
#include "framework/UI/Kit/Kit.h"

namespace Zendrik::Tunefurs
{
namespace
{
class SlidingHand final : public Component
{
    void Update() override
    {
        // One swing takes 2.2 s: at 0.55 s the hand is at x = 200 and upright, at 1.1 s it is back
        // at 0, tilted by -10.
        const auto phase = static_cast<float>(std::fmod(Time::RealNow() / 2.2, 1)) * 2 * PI;
        Object().Local.Position.x = 200 * std::sin(phase);
        Object().Local.Rotation = Euler(0, 0, 10 * std::cos(phase));
    }
};
} // namespace

GameObject& DragHint(GameObject& parent)
{
    auto& hint = AddRect(parent, "DragHint", At::Bottom(0, 130).Size(640, 220));
    Picture(hint, "UI/Hud/DragTrack", At::Top());
    Icon(hint, "Hand", At::Top(0, -24).Size(150)).Object().Add<SlidingHand>();
    return hint;
}
} // namespace Zendrik::Tunefurs
