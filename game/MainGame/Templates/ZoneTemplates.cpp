/*
 * Builds the jump pad, the character marker and the two stretches without an ordinary road. The
 * pad and the marker are notes with a collider on the note layer. Both zones go through
 * AddZoneLights, which fills the fields that RoadZone shares and leaves the lights switched off;
 * the character zone then adds a bridge. Whoever runs a zone has to activate its light group
 * before anything glows.
 */
#include "engine/Animation/Animator.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "game/MainGame/Notes/NoteJump.h"
#include "game/MainGame/Road/RoadMesh.h"
#include "game/MainGame/Templates/RoadLook.h"
#include "game/MainGame/Templates/RoadTemplates.h"
#include "game/MainGame/Zones/BlankRoad.h"

namespace Zendrik::Tunefurs
{
namespace
{
using namespace RoadPaint;

constexpr float ZONE_OFFSET = 2.5f; // as far as a road segment reaches beyond its notes
constexpr float ZONE_WIDTH = 8;
// The lines of light stand 5.6 apart, well inside the 8 of ZONE_WIDTH, so the zone's collider
// reaches 1.2 beyond each of them.
constexpr float EDGE_X = 2.8f;

// It spans the road: a zone's last fish may lie anywhere, and the pad stands in the middle.
void ModelJumpPad(MeshBuilder& pad)
{
    // The base runs from -0.07 to 0.19, partly sunk so that no slit shows beneath it. The pink
    // plate on top ends at 0.23, and its smaller outline leaves a grape rim.
    pad.Paint(GRAPE).Box({0, 0.06f, 0}, {5.2f, 0.26f, 1.9f}, 0.12f);
    pad.Outline(0).Shading(0.5f).Paint(PINK).Box({0, 0.13f, 0}, {4.85f, 0.2f, 1.55f}, 0.09f);
    pad.Shading(0).Paint(CREAM);
    // Each pair of capsules meets at z = 0.42 and spreads back to z = -0.4, making an arrow that
    // points forward along the road. The outermost ends reach 1.6 + 0.48 + 0.11 = 2.19, still on
    // the pink plate.
    for (const float x : {-1.6f, 0.0f, 1.6f})
        for (const float side : {-1.0f, 1.0f})
            pad.Capsule({x, 0.21f, 0.42f}, {x + side * 0.48f, 0.21f, -0.4f}, 0.11f);
}

const Mesh JUMP_PAD_MODEL(ModelJumpPad);

void BuildJumpPad(GameObject& root)
{
    auto& pad = root.Add<NoteJump>();
    AddRoadCollider(root, RoadLayer::NOTE, ZONE_WIDTH, 0.45f);
    // Only this child is squashed and stretched. The effect position and the collider are outside
    // it and keep their scale.
    GameObject& view = root.AddChild("View");
    view.Add<MeshRenderer>(JUMP_PAD_MODEL);
    pad.effectPos = root.AddChild("EffectPos", {0, 0.3f, 0});
    // PlayOnEnable is not set here, unlike in the zone lights: the stars wait for the launch.
    pad.launchFx = AddParticles(*pad.effectPos, "LaunchFx",
                                {{.Picture = "Particles/Star",
                                  .Colors = {PINK, CREAM, SUN},
                                  .Burst = 20,
                                  .Life = {0.4f, 0.6f},
                                  .Size = {0.3f, 0.55f},
                                  .EndScale = 0.3f,
                                  .Box = {5, 0, 1},
                                  .Speed = {6, 12},
                                  .Spread = 12,
                                  .Drag = 3,
                                  .Spin = 300,
                                  .LeaveBehind = true}});

    pad.anim = root.Add<Animator>();
    pad.anim->AddState("Wait", 0.6f).Loop().ScaleY(view, {1, 1.3f, 1});
    // The spring squashes to 0.4, shoots up to 2.6, dips to 0.8 and ends at 1, the very scale at
    // which Wait begins, so the change of state does not jump.
    pad.anim->AddState("Spring", 0.3f)
        .OnTrigger(std::string(NotePad::JUMP_ANIM))
        .ScaleY(view, {0.4f, 2.6f, 0.8f, 1})
        .Then("Wait");
}

void BuildCharacterMarker(GameObject& root)
{
    // The paw decal's own object serves as the effect position; the jump pad needs a separate
    // child for that.
    root.Add<NoteCharacter>().effectPos = AddDecal(root, Decal::Face, Vec2(1.35f), "Road/PawMark").Object();
    AddRoadCollider(root, RoadLayer::NOTE, 1, 0.45f);
}

// Two lines of light where the edges of the road would be, with sparks rising from them.
void AddZoneLights(RoadZone& zone, Color light)
{
    GameObject& root = zone.Object();
    zone.offset = ZONE_OFFSET;
    zone.boxCollider = AddRoadCollider(root, RoadLayer::FIXTURE, ZONE_WIDTH, 1);
    zone.fxGroup = root.AddChild("Lights");
    for (const float x : {-EDGE_X, EDGE_X})
    {
        // A burst of one particle that lives for 3600 and does not fade out: in effect a picture
        // that stays lit for as long as the zone is in use.
        zone.lineFxs.emplace_back(AddParticles(*zone.fxGroup, "Line",
                                               {{.Picture = "Road/LightLine",
                                                 .Colors = {light},
                                                 .Burst = 1,
                                                 .Life = {3600, 3600},
                                                 .Size = {0.55f, 0.55f},
                                                 .Offset = {x, 0.03f, 0},
                                                 .FadeOut = 0,
                                                 .Flat = true,
                                                 .PlayOnEnable = true}}));
        // Prewarmed, so sparks are already in the air when the lights come on. Each turn of the
        // loop adds one entry to both lists, so an index means the same side in either: 0 for
        // -2.8, 1 for 2.8.
        zone.lineBlinkFxs.emplace_back(AddParticles(*zone.fxGroup, "Blinks",
                                                    {{.Picture = "Particles/Sparkle",
                                                      .Colors = {light, WHITE},
                                                      .Life = {1.2f, 1.8f},
                                                      .Size = {0.6f, 1},
                                                      .Offset = {x, 0.2f, 0},
                                                      .Speed = {0.6f, 1.2f},
                                                      .Spread = 15,
                                                      .FadeIn = 0.2f,
                                                      .Prewarm = true,
                                                      .PlayOnEnable = true}}));
    }
    // The effects play on enable, so activating this group is all it takes to start them.
    zone.fxGroup->SetActive(false);
}

void BuildBlankRoad(GameObject& root)
{
    AddZoneLights(root.Add<BlankRoad>(), SUN);
}

void BuildCharacterRoad(GameObject& root)
{
    auto& zone = root.Add<CharacterRoadInGame>();
    AddZoneLights(zone, LEMON);
    // The bridge hangs on the root, not in the light group, so it does not depend on the lights
    // being on.
    zone.bridge = root.AddChild("Bridge").Add<RoadMesh>();
    zone.bridge->Picture = LoadSprite("Road/Keyboard");
    zone.bridge->PatternOrigin = root;
}

const Template BLANK_ROAD("Prefabs/Ingame/BlankRoad", BuildBlankRoad);
const Template CHARACTER_ROAD("Prefabs/Ingame/CharacterRoad", BuildCharacterRoad);
} // namespace

const Template JUMP_PAD("Prefabs/Ingame/JumpPad", BuildJumpPad);
const Template CHARACTER_MARKER("Prefabs/Ingame/CharacterMarker", BuildCharacterMarker);
} // namespace Zendrik::Tunefurs
