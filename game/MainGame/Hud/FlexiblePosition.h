// Keeps an object's place in proportion to the screen's height.
#pragma once

#include "engine/Scene/GameObject.h"
#include "game/Screens/Fit/ScaleWithScreen.h"

namespace Zendrik::Tunefurs
{
class FlexiblePosition final : public Component
{
    void Start() override { Object().Local.Position /= ScaleWithScreen::MULTIPLIER_SCALE_Y; }
};
} // namespace Zendrik::Tunefurs
