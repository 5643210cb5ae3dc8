/*
 * Plays the landing of a star and builds the socket that holds it. StarSocket hangs a hidden
 * object in the socket and returns it; activating that object runs OnEnable, which drops the star,
 * and the end of the drop calls Land. The component sits on the hidden object, so hiding and
 * showing it plays the landing again.
 */
#include "game/Screens/Result/StarLanding.h"

#include "engine/Particles/CanvasParticles.h"
#include "engine/Tween/Tween.h"
#include "framework/UI/Kit/Kit.h"

namespace Zendrik::Tunefurs::UI
{
namespace
{
constexpr float FALL_SECONDS = 0.18f;
constexpr float SETTLE_SECONDS = 0.7f;
} // namespace

void StarLanding::OnEnable()
{
    // Set on each showing, so that a replay starts large again. The turn and the shrink both take
    // 0.18 seconds, and the star is upright just as it is squashed.
    Star->Local.Scale = Vec3(2.8f);
    Rotate(*Star, {0, 0, 70}, Vec3(0), FALL_SECONDS);
    ScaleTo(*Star, {1.15f, 0.75f, 1}, FALL_SECONDS).SetEase(Ease::InQuad).OnComplete([this] { Land(); });
}

void StarLanding::Land()
{
    // Springs from the squashed 1.15 by 0.75 back to full size.
    ScaleTo(*Star, Vec3(1), SETTLE_SECONDS).SetEase(Ease::OutElastic);
    Ring->Play();
    Sparks->Play();
}

GameObject& StarSocket(GameObject& parent, float tilt, const Place& place)
{
    GameObject& socket = Picture(parent, "UI/Result/StarSocket", place).Object();
    socket.Local.Rotation = Euler(0, 0, tilt);

    GameObject& won = AddRect(socket, "Won");
    // Switched off before the component is added, so that OnEnable can't run while Star, Ring and
    // Sparks are still unset.
    won.SetActive(false);
    auto& landing = won.Add<StarLanding>();
    // Ring, star and sparks are added in this order so that the ring spreads behind the star and
    // the sparks fly in front. The ring grows from 220 to 220 * 2.6 = 572.
    landing.Ring = AddRect(won, "Ring")
                       .Add<CanvasParticles>(ParticleEffect{.Picture = "Particles/Ring",
                                                            .Burst = 1,
                                                            .Life = {0.4f, 0.4f},
                                                            .Size = {220, 220},
                                                            .EndScale = 2.6f,
                                                            .FadeOut = 0.8f});
    landing.Star = Picture(won, "UI/Result/Star", At::Fill()).Object();
    landing.Sparks = AddRect(won, "Sparks")
                         .Add<CanvasParticles>(ParticleEffect{.Picture = "Particles/Star",
                                                              .Colors = {Palette::SUN, WHITE},
                                                              .Burst = 18,
                                                              .Size = {30, 64},
                                                              .EndScale = 0.3f,
                                                              .Speed = {700, 1400},
                                                              .Gravity = {0, -700, 0},
                                                              .Drag = 4,
                                                              .Spin = 300});
    return won;
}
} // namespace Zendrik::Tunefurs::UI
