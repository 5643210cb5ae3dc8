// The trimmings of a popup that hands something over.
#pragma once

#include "engine/Core/Color.h"
#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"

namespace Engine
{
class CanvasParticles;
}

namespace Zendrik::Tunefurs
{
// A lit window across a card, for the prize to stand in.
GameObject& PrizeStage(GameObject& card, Color color);

// How far a twinkle reaches from the point where it is born, in canvas units.
inline constexpr float SPARKLE_REACH = 42;

// Twinkles about `center`, from the middle of `parent`, for as long as it is shown. They are born within `area` and
// reach SPARKLE_REACH beyond it.
void Sparkles(GameObject& parent, Vec2 area = {660, 380}, Vec2 center = {0, 0});

// Throws confetti from the middle of `parent` whenever it is shown, or played.
CanvasParticles& Fanfare(GameObject& parent, bool playsWhenShown = true);
} // namespace Zendrik::Tunefurs
