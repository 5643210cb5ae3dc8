/*
 * Builds the cushions that lie on the road, each as a tree of objects whose parts are handed to
 * the fields of its component. AddCushionBase makes what they share: collider, view, glow, mask,
 * arrow and animations. AddRoundCushion puts a face on top of that for the plain, slide-end,
 * revive and button kinds. The slide takes the base alone and lays a long strip in place of the
 * face. Builders hang on the returned pad whatever has to squash and dip with it.
 */
#include "engine/Animation/Animator.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "game/MainGame/Cushions/CushionRevive.h"
#include "game/MainGame/Cushions/NoteCushionPress.h"
#include "game/MainGame/Cushions/NoteCushionSlide.h"
#include "game/MainGame/Templates/RoadLook.h"
#include "game/MainGame/Templates/RoadTemplates.h"

namespace Zendrik::Tunefurs
{
namespace
{
using namespace RoadPaint;

// The three layers are centred on one another: the mask shows 0.125 beyond the face on each side,
// the glow 0.5.
constexpr float FACE_SIZE = 1.7f;
constexpr float MASK_SIZE = 1.95f;
constexpr float GLOW_SIZE = 2.7f;
constexpr float CONTACT_DEPTH = 0.45f;
constexpr float BUTTON_RADIUS = 0.46f;
constexpr float BUTTON_HEIGHT = 0.34f;

const Mesh BUTTON([](MeshBuilder& button) {
    // The disc is centred a quarter of its height below the origin, so it reaches from -0.255 to
    // 0.085 and most of it is sunk into the pad.
    button.Paint(CORAL).Disc({0, -BUTTON_HEIGHT / 4, 0}, BUTTON_RADIUS, BUTTON_HEIGHT, 0.09f);
});

void AddMoveArrow(NoteCushion& cushion, GameObject& parent)
{
    // Two objects, so that switching and moving stay apart: the outer one is turned on and off
    // through _directionMoveTarget, the inner one is nudged by the animation. The arrow starts
    // switched off.
    GameObject& target = parent.AddChild("Arrow");
    GameObject& arrow = target.AddChild("Sign", {-0.45f, 0.55f, 0});
    arrow.Add<SpriteRenderer>(LoadSprite("Road/Arrow"), Vec2(1.05f));
    target.Add<Animator>().AddState("Nudge", 0.4f).Loop().X(arrow, {0, -0.2f, 0});
    target.SetActive(false);
    cushion._directionMoveTarget = target;
}

// Everything of a cushion but its face. The result is the part that dips.
GameObject& AddCushionBase(NoteCushion& cushion, GameObject& parent)
{
    GameObject& root = cushion.Object();
    // The collider sits on the root while the visible parts go under `parent`, so a cushion that
    // passes another parent can shift its looks without shifting its contact.
    cushion._boxCol = AddRoadCollider(root, RoadLayer::NOTE, 1, CONTACT_DEPTH);
    cushion.viewMain = parent.AddChild("View");
    // A sibling of the pad, not a child, so that effects placed here are not squashed by the
    // animations below.
    cushion.effectPos = cushion.viewMain->AddChild("EffectPos", {0, 0.05f, 0});
    GameObject& pad = cushion.viewMain->AddChild("Pad");
    cushion._glowExtra = AddDecal(pad, Decal::Glow, Vec2(GLOW_SIZE));
    cushion._noteMaskSpr = AddDecal(pad, Decal::Mask, Vec2(MASK_SIZE), "Themes/CushionMask");
    // Given the parent and not the pad, so the arrow keeps its size and height while the cushion
    // dips.
    AddMoveArrow(cushion, parent);

    cushion.anim = root.Add<Animator>();
    cushion.anim->AddState(std::string(NoteCushion::RAISE_UP_ANIM), 0.35f).Scale(pad, {0, 1.15f, 1});
    // Both lists have five keys, so the widest moment, 1.28, falls together with the lowest,
    // -0.14. They end at 1 and 0, which leaves the pad at rest and ready for the next trigger.
    cushion.anim->AddState("Dip", 0.3f)
        .OnTrigger(std::string(NoteCushion::JUMP_ANIM))
        .Scale(pad, {1, 1.28f, 0.9f, 1.06f, 1})
        .Y(pad, {0, -0.14f, 0.06f, 0, 0});
    return pad;
}

GameObject& AddRoundCushion(NoteCushion& cushion, GameObject& parent)
{
    GameObject& pad = AddCushionBase(cushion, parent);
    cushion._noteSpr = AddDecal(pad, Decal::Face, Vec2(FACE_SIZE));
    return pad;
}

// For cushions that need no parts beyond the round ones. The component must be a NoteCushion,
// since the shared builders fill in that class's fields.
template <class Cushion>
void BuildRoundCushion(GameObject& root)
{
    AddRoundCushion(root.Add<Cushion>(), root);
}

void BuildReviveCushion(GameObject& root)
{
    auto& cushion = root.Add<CushionRevive>();
    // The looks go under Offset and the collider stays on the root, so moving `view` does not move
    // the place where the cushion is touched.
    cushion.view = root.AddChild("Offset");
    AddRoundCushion(cushion, *cushion.view);
}

void BuildButtonCushion(GameObject& root)
{
    auto& cushion = root.Add<NoteCushionPress>();
    GameObject& pad = AddRoundCushion(cushion, root);
    // The socket holds the place on the pad, which leaves the button's own local position at zero:
    // it can be pushed down and brought back without knowing where it stands.
    cushion._button = pad.AddChild("Socket", {0, 0, -0.3f}).AddChild("Button");
    cushion._button->Add<MeshRenderer>(BUTTON);
    // The sign rides on the button. It lies at 0.095, a hair above the top at 0.085, so that the
    // two surfaces do not flicker through each other, and its 0.828 fits within the button's width
    // of 0.92.
    cushion._buttonMaterial =
        AddDecal(*cushion._button, Decal::Sign, Vec2(1.8f * BUTTON_RADIUS), {}, {0, BUTTON_HEIGHT / 4 + 0.01f, 0});
    // The ring lies flat and stays with the pad as it grows, while the sparkles are left behind by
    // the moving road.
    cushion._pressFx = AddParticles(pad, "PressFx",
                                    {{.Picture = "Particles/Ring",
                                      .Colors = {SUN},
                                      .Burst = 1,
                                      .Life = {0.4f, 0.4f},
                                      .Size = {1.5f, 1.5f},
                                      .EndScale = 4,
                                      .Offset = {0, 0.05f, 0},
                                      .Flat = true},
                                     {.Picture = "Particles/Sparkle",
                                      .Colors = {SUN, WHITE},
                                      .Burst = 12,
                                      .Life = {0.35f, 0.55f},
                                      .Size = {0.4f, 0.65f},
                                      .Speed = {5, 9},
                                      .Spread = 70,
                                      .Drag = 4,
                                      .LeaveBehind = true}});
}

// `side` is -1 or 1 and mirrors both the place and the direction: sparks start 0.7 from the middle
// and fly outwards, up and back towards the camera. At 45 a second and about 0.35 seconds of life,
// some 16 are in the air on each side.
ParticleSystem& AddSlideSparks(GameObject& strip, float side)
{
    auto& sparks = AddParticles(strip, "Sparks",
                                {{.Picture = "Particles/Sparkle",
                                  .Colors = {LEMON, WHITE, SUN},
                                  .Rate = 45,
                                  .Life = {0.25f, 0.45f},
                                  .Size = {0.3f, 0.55f},
                                  .EndScale = 0.3f,
                                  .Speed = {3, 6},
                                  .Direction = {side * 0.6f, 0.6f, -0.5f},
                                  .Spread = 25,
                                  .Gravity = {0, -9, 0},
                                  .Spin = 300,
                                  .LeaveBehind = true}});
    sparks.Object().Local.Position = {side * 0.7f, 0.1f, 0};
    return sparks;
}

void BuildSlide(GameObject& root)
{
    using Slide = NoteCushionSlide;
    auto& slide = root.Add<Slide>();
    // This asks for a NOTE collider on the root, whose layer is then replaced by FIXTURE, so the
    // call has to come before that assignment.
    AddCushionBase(slide, root);
    // Two names for one collider: a change made through either shows in both.
    slide._mainBox = slide._boxCol;

    // The pad is recycled by its far end, so that it lasts as long as it is ridden.
    root.Layer = RoadLayer::FIXTURE;
    slide._posTriggerEnd = root.AddChild("End");
    AddRoadCollider(*slide._posTriggerEnd, RoadLayer::END_CUSHION, 1, CONTACT_DEPTH);

    slide.view = root.AddChild("Strip");
    // The strip begins STRIP_LEAD before the pad's centre. With the pivot at its near edge, a
    // longer strip grows away from the player and its start stays put.
    const Vec3 start(0, 0.02f, -Slide::STRIP_LEAD);
    // Code that repaints a cushion through _noteSpr reaches the strip here, as a slide has no
    // round face.
    slide._noteSpr = slide._longNote = AddDecal(*slide.view, Decal::Strip, Vec2(Slide::STRIP_WIDTH), {}, start);
    slide._longNote->Pivot = {0.5f, 0};
    // One tile is as long as the strip is wide, so the picture repeats along the length and is not
    // stretched.
    slide._longNote->TileSize = {0, Slide::STRIP_WIDTH};
    // Same width, start and pivot as the strip, so the fill covers it exactly from the near end
    // on. Its alpha of 0.85 lets the strip show through.
    slide._maskLongNote = AddDecal(*slide.view, Decal::StripFill, Vec2(Slide::STRIP_WIDTH), "Themes/SlideMask", start);
    slide._maskLongNote->Pivot = {0.5f, 0};
    slide._maskLongNote->Tint = LEMON.WithAlpha(0.85f);

    slide._fxTrailL = AddSlideSparks(*slide.view, -1);
    slide._fxTrailR = AddSlideSparks(*slide.view, 1);
    slide._fxHitLongNote = AddParticles(root, "HitFx",
                                        {{.Picture = "Particles/Ring",
                                          .Colors = {LEMON},
                                          .Burst = 1,
                                          .Life = {0.3f, 0.3f},
                                          .Size = {1.6f, 1.6f},
                                          .EndScale = 2.5f,
                                          .Offset = {0, 0.05f, 0},
                                          .Flat = true}});
}
} // namespace

// The names are keys as well: Template::Get finds a template by such a string, so a rename has to
// reach the code that asks for it.
const Template PLAIN_CUSHION("Prefabs/Ingame/Cushion", BuildRoundCushion<NoteCushion>);
const Template SLIDE_END_CUSHION("Prefabs/Ingame/CushionSlideEnd", BuildRoundCushion<NoteCushionSlideEnd>);
const Template REVIVE_CUSHION("Prefabs/Ingame/CushionRevive", BuildReviveCushion);
const Template BUTTON_CUSHION("Prefabs/Ingame/CushionButton", BuildButtonCushion);
const Template SLIDE_CUSHION("Prefabs/Ingame/CushionSlide", BuildSlide);
} // namespace Zendrik::Tunefurs
