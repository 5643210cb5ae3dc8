/*
 * Builds three decorations for a popup's card: a framed window with rays, a lasting twinkle and a
 * burst of confetti. Each is added as a child of the object passed in. The window is returned for
 * the caller to fill and the confetti for it to play, while the twinkle needs no further handling.
 */
#include "game/Screens/Shop/PrizeStage.h"

#include "engine/Particles/CanvasParticles.h"
#include "framework/UI/Kit/Kit.h"

namespace Zendrik::Tunefurs
{
GameObject& PrizeStage(GameObject& card, Color color)
{
    GameObject& stage = AddRect(card, "Stage", At::Wide(48).Height(480));
    // The lower tint lies 60% of the way from the given colour to pink.
    stage.Add<Shape>(color, ShapeStyle{.Radius = 48, .Outline = 7, .OutlineColor = Palette::INK}).BottomTint =
        Lerp(color, Palette::PINK, 0.6f);

    // The inset of 7 equals the outline's width, so the clipped rays stop inside the frame. A
    // prize added to the stage itself is not clipped.
    GameObject& light = AddRect(stage, "Light", At::Fill(7));
    light.Add<Clip>();
    Sunburst(light, Palette::CREAM.WithAlpha(0.8f), At::Center().Size(820));
    return stage;
}

void Sparkles(GameObject& parent, Vec2 area, Vec2 center)
{
    // The object has no size of its own; Box spreads the births. The largest twinkle is 84 across,
    // so it reaches 42, SPARKLE_REACH, to each side of its centre.
    AddRect(parent, "Sparkles", At::Center(center.x, center.y).Size(0))
        .Add<CanvasParticles>(ParticleEffect{.Picture = "Particles/Sparkle",
                                             .Colors = {WHITE, Palette::SUN},
                                             .Rate = 7,
                                             .Life = {0.7f, 1.1f},
                                             .Size = {40, 2 * SPARKLE_REACH},
                                             .EndScale = 0.4f,
                                             .Box = {area, 0},
                                             .FadeIn = 0.3f,
                                             .Prewarm = true,
                                             .PlayOnEnable = true});
}

// The 60 pieces come in one burst with no steady rate. When playsWhenShown is false, the caller
// has to play the returned particles.
CanvasParticles& Fanfare(GameObject& parent, bool playsWhenShown)
{
    return AddRect(parent, "Fanfare", At::Center().Size(0))
        .Add<CanvasParticles>(ParticleEffect{.Picture = "Particles/Confetti",
                                             .Colors = {Palette::SUN, Palette::MINT, Palette::SKY, Palette::CORAL},
                                             .Burst = 60,
                                             .Life = {1.1f, 1.8f},
                                             .Size = {28, 48},
                                             .Speed = {700, 2200},
                                             .Spread = 70,
                                             .Gravity = {0, -1300, 0},
                                             .Drag = 2.6f,
                                             .Spin = 500,
                                             .PlayOnEnable = playsWhenShown});
}
} // namespace Zendrik::Tunefurs
