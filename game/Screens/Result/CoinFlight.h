// Shows a run's coins reaching the purse: they spill out of its object, fly there, and are counted in as they arrive.
#pragma once

#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"

namespace Engine
{
class Text;
}

namespace Zendrik::Tunefurs::UI
{
class CoinFlight final : public Component
{
public:
    Handle<Text> Earned;
    Handle<Text> Purse;
    Handle<GameObject> PursePill;
    Handle<GameObject> Air; // the coins fly on this, in front of the screen

    // `balance` already includes the coins earned.
    void Play(int earned, int balance);

private:
    Task Spill(int earned, int balance);
    void Throw(float angle, int balanceOnArrival);
    void CountIn(int balance);
};
} // namespace Zendrik::Tunefurs::UI
