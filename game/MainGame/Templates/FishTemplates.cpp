/*
 * Models the fish and the rainbow gate in code and builds the templates for the things that are
 * eaten or passed on the road. Each builder puts a note component and its collider on the root and
 * hangs the visible parts below. Animations move an inner object, so the outer view stays free for
 * the component. EatLayers describes one burst for two uses: as part of a plain fish, and as a
 * template that plays by itself and then removes itself.
 */
#include "engine/Animation/Animator.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "framework/UI/AutoDestructor.h"
#include "game/MainGame/Notes/NoteColorful.h"
#include "game/MainGame/Templates/RoadLook.h"
#include "game/MainGame/Templates/RoadTemplates.h"

namespace Zendrik::Tunefurs
{
namespace
{
using namespace RoadPaint;

// The radius of the outermost band; the others lie inside it. With the legs the arch is 6.45 high.
constexpr float GATE_RADIUS = 3.75f;
constexpr float GATE_LEGS = 2.7f; // so that the camera passes under it, and it hides none of the road
constexpr Color SCALES = Color::Hex(0xFFE03D);
constexpr Color FINS = Color::Hex(0x1FA2FF); // whatever the colour of the road, one of the two stands out
// Shared by the fish and its burst, so that the burst appears exactly where the fish was.
constexpr Vec3 AT_THE_MOUTH{0, 0.78f, 0.4f};

// Side on, with its head to the left.
void ModelFish(MeshBuilder& fish)
{
    // The outline is given around its own middle, and the call below moves it by 0.47. Its front
    // edge then lies at 0.31, inside the body, which ends at 0.38, so no gap shows.
    constexpr Vec2 TAIL[] = {{-0.16f, 0.04f}, {-0.16f, -0.04f}, {0.02f, -0.23f}, {0.16f, -0.29f}, {0.2f, -0.21f},
                             {0.11f, 0},      {0.2f, 0.21f},    {0.16f, 0.29f},  {0.02f, 0.23f}};
    // Outline, shading, paint and placement stay in force until they are set again, so the order
    // of these calls matters: a shape that names no colour takes the last one.
    fish.Outline(0.042f).Shading(0.4f).Paint(SCALES).Ball({-0.08f, 0, 0}, {0.46f, 0.33f, 0.23f});
    fish.Paint(FINS).At({0.47f, 0, 0}).Pillow(Vec3(0), TAIL, 0.13f);
    fish.At({0, 0.3f, 0}, {0, 0, -22}).Ball(Vec3(0), {0.22f, 0.13f, 0.05f});
    fish.At({0.08f, -0.29f, 0}, {0, 0, 25}).Ball(Vec3(0), {0.13f, 0.08f, 0.04f});
    // Putting the placement back to zero ends the tilt of the lower fin. Without it the parts that
    // follow would be turned and shifted as well.
    fish.At(Vec3(0)).Paint(PINK).Ball({-0.53f, -0.05f, 0}, {0.06f, 0.06f, 0.08f});

    // The stripes are flat balls slightly larger than the body where they cross it: here 0.35 high
    // against about 0.32, so a thin band stands out. They go without an outline, which would frame
    // each band.
    fish.Outline(0).Paint(FINS).Ball({0.03f, 0, 0}, {0.1f, 0.35f, 0.26f});
    fish.Ball({0.24f, 0, 0}, {0.06f, 0.275f, 0.205f});
    // Eyes on both sides, as the fish sways while it swims. White, pupil and glint reach 0.23,
    // 0.245 and 0.262 outwards, so each shows in front of the one before.
    for (const float side : {-1.0f, 1.0f})
    {
        fish.Shading(0).Paint(WHITE).Ball({-0.29f, 0.09f, side * 0.16f}, {0.115f, 0.12f, 0.07f});
        fish.Paint(INK).Ball({-0.305f, 0.095f, side * 0.205f}, {0.07f, 0.078f, 0.04f});
        fish.Paint(WHITE).Ball({-0.325f, 0.13f, side * 0.238f}, 0.024f);
    }
}

void ModelRainbow(MeshBuilder& rainbow)
{
    // 25 points make 24 steps of 7.5 degrees. Dividing by one less than the count brings the last
    // point to exactly half a turn, straight above the other foot.
    constexpr int POINTS = 25;
    constexpr float BAND = 0.17f;
    float radius = GATE_RADIUS;
    for (const Color color : Rainbow())
    {
        // The path starts on the ground, and the half circle begins GATE_LEGS higher, so the first
        // and last pieces are the upright legs.
        std::vector<Vec3> arc{{radius, 0, 0}};
        for (int i = 0; i < POINTS; ++i)
        {
            const float angle = PI * static_cast<float>(i) / (POINTS - 1);
            arc.emplace_back(radius * std::cos(angle), GATE_LEGS + radius * std::sin(angle), 0);
        }
        arc.emplace_back(-radius, 0, 0);
        rainbow.Shading(0.4f).Outline(0).Paint(color).Tube(arc, BAND * 0.7f);
        // The next colour runs 0.17 further in.
        radius -= BAND;
    }
    // The bands turned the outline off, so it has to be brought back for the clouds.
    rainbow.Shading(0.6f).Outline(MeshBuilder::USUAL_OUTLINE).Paint(WHITE);
    // The three balls on each side cover x from 2.47 to 4.34 and so hide the cut end of the
    // outermost band at 3.75.
    for (const float side : {-1.0f, 1.0f})
        rainbow.Ball({side * 3.35f, 0.35f, -0.1f}, 0.58f)
            .Ball({side * 2.85f, 0.15f, -0.2f}, 0.38f)
            .Ball({side * 3.9f, 0.15f, -0.15f}, 0.44f);
}

const Mesh FISH(ModelFish);
const Mesh RAINBOW(ModelRainbow);

// The burst stays at the cat while the road carries the fish away.
std::vector<ParticleEffect> EatLayers()
{
    // Returned by value, so a caller can change its copy without touching the other use.
    // BuildEatFishFx changes the first layer, so the glow has to stay in front.
    return {{.Picture = "Particles/Glow",
             .Colors = {LEMON},
             .Burst = 1,
             .Life = {0.16f, 0.16f},
             .Size = {1.1f, 1.1f},
             .EndScale = 2,
             .FadeOut = 0.8f,
             .Additive = true,
             .LeaveBehind = true},
            {.Picture = "Particles/Star",
             .Colors = {SCALES, FINS, CREAM},
             .Burst = 6,
             .Life = {0.3f, 0.45f},
             .Size = {0.26f, 0.42f},
             .EndScale = 0.3f,
             .Speed = {5, 8},
             .Spread = 100,
             .Drag = 5,
             .Spin = 360,
             .LeaveBehind = true},
            {.Picture = "Particles/Note",
             .Colors = {PINK, SKY, GRAPE, MINT},
             .Burst = 1,
             .Life = {0.55f, 0.65f},
             .Size = {0.55f, 0.62f},
             .Offset = {0, 0.5f, 0},
             .Speed = {5, 6},
             .Spread = 55,
             .Drag = 3,
             .LeaveBehind = true}};
}

void BuildPlainFish(GameObject& root)
{
    auto& fish = root.Add<NoteFish>();
    // Kept equal to half the collider's width, so that the fish's own measure and its contact
    // agree.
    fish.radius = FISH_WIDTH / 2;
    AddRoadCollider(root, RoadLayer::NOTE, FISH_WIDTH, FISH_DEPTH);
    fish.objView = root.AddChild("View", AT_THE_MOUTH);
    GameObject& body = fish.objView->AddChild("Body");
    body.Add<MeshRenderer>(FISH);
    // Hung on the root beside the View, so that hiding the View does not hide the burst.
    fish.eatFx = AddParticles(root, "EatFx", EatLayers());
    fish.eatFx->Object().Local.Position = AT_THE_MOUTH;

    fish.anim = root.Add<Animator>();
    // Grows past its size to 1.15, settles at 1 and goes on to swim. The loop's tracks begin and
    // end at 0, so neither the handover nor the repeat makes a jump.
    fish.anim->AddState(std::string(NoteFish::APPEAR_ANIM), 0.3f).Scale(body, {0, 1.15f, 1}).Then("Swim");
    fish.anim->AddState("Swim", 0.9f)
        .Loop()
        .Y(body, {0, 0.07f, 0, -0.05f, 0})
        .Yaw(body, {0, 20, 0, -20, 0})
        .Roll(body, {0, -7, 0, 7, 0});
}

void BuildInvisibleFish(GameObject& root)
{
    // The view is an empty object: objView can be used as on other fish, but there is nothing to
    // see. Animator and eatFx are not set here.
    root.Add<NoteFish>().objView = root.AddChild("View");
    AddRoadCollider(root, RoadLayer::NOTE, FISH_WIDTH, FISH_DEPTH);
}

void BuildColorfulFish(GameObject& root)
{
    auto& note = root.Add<NoteColorful>();
    // As wide as the gate, not as a fish, so passing anywhere between the legs counts as contact.
    AddRoadCollider(root, RoadLayer::NOTE, GATE_WIDTH, FISH_DEPTH);
    GameObject& gate = root.AddChild("Gate");
    gate.Add<MeshRenderer>(RAINBOW);
    note.objView = root.AddChild("View", {0, 1.3f, AT_THE_MOUTH.z});
    GameObject& badge = note.objView->AddChild("Badge");
    // Starts without a picture, which reaches it through _nextThemeSpr.
    note._nextThemeSpr = badge.Add<SpriteRenderer>(nullptr, Vec2(2), Facing::Billboard);
    auto& twinkles = AddParticles(*note.objView, "Twinkles",
                                  {{.Picture = "Particles/Sparkle",
                                    .Colors = {WHITE, LEMON},
                                    .Rate = 12,
                                    .Size = {0.4f, 0.7f},
                                    .Box = {4.5f, 2.2f, 0.4f},
                                    .FadeIn = 0.3f,
                                    .PlayOnEnable = true}});
    // The list holds the object of the twinkles, not the particle system, so they are switched as
    // a whole.
    note.vfxs = {twinkles.Object()};

    note.anim = root.Add<Animator>();
    // Gate and badge grow together as two tracks of one state; afterwards the badge alone floats.
    note.anim->AddState(std::string(NoteFish::APPEAR_ANIM), 0.4f)
        .Scale(gate, {0, 1.08f, 1})
        .Scale(badge, {0, 1.15f, 1})
        .Then("Float");
    note.anim->AddState("Float", 1.2f).Loop().Y(badge, {0, 0.15f, 0}).Scale(badge, {1, 1.07f, 1});
    // Ends at 1.15 with no state to follow, so the gate is left slightly enlarged.
    note.anim->AddState(std::string(NoteColorful::TAKEN_ANIM), 0.3f).Scale(gate, {1, 1.3f, 1.15f});
}

void BuildEatFishFx(GameObject& root)
{
    std::vector<ParticleEffect> layers = EatLayers();
    // Here no component starts the burst, so it has to play as soon as the object is enabled.
    layers.front().PlayOnEnable = true;
    AddParticles(root, "Burst", layers);
    // The longest-lived particle lasts 0.65 seconds, so the burst is over before the object goes.
    root.Add<AutoDestructor>().m_timeDestruction = 1;
}
} // namespace

const Template PLAIN_FISH("Prefabs/Ingame/Fish", BuildPlainFish);
const Template INVISIBLE_FISH("Prefabs/Ingame/FishInvisible", BuildInvisibleFish);
const Template COLORFUL_FISH("Prefabs/Ingame/FishColorful", BuildColorfulFish);
const Template EAT_FISH_FX("Prefabs/Ingame/EatFishFx", BuildEatFishFx);
} // namespace Zendrik::Tunefurs
