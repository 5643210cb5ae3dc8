// Puts its object in front of the game as another application would be: the game's time and sound stand still, and
// it sees no input. There is one at a time.
#pragma once

#include "engine/Scene/Component.h"

namespace Services
{
class GameCover final : public Engine::Component
{
private:
    void Awake() override;
    void OnEnable() override { HoldGame(true); }
    void OnDisable() override { HoldGame(false); }

    static void HoldGame(bool held);
};
} // namespace Services
