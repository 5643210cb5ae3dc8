/*
 * Builds the coin, its burst and trail, and the spike. For the coin and the spike, a modelling
 * function shapes the mesh, and a build function hangs it on a fresh root. The note component and
 * collider stay on the root, while what is seen sits under a View child, so spinning or scaling
 * the picture never moves the collider.
 */
#include "engine/Animation/Animator.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "framework/UI/AutoDestructor.h"
#include "game/MainGame/Notes/NoteCoin.h"
#include "game/MainGame/Notes/NoteObstacle.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Templates/RoadLook.h"
#include "game/MainGame/Templates/RoadTemplates.h"

namespace Zendrik::Tunefurs
{
namespace
{
using namespace RoadPaint;

// Wherever the cat runs between two lanes of coins, it reaches one.
constexpr float COIN_WIDTH = 1.45f;
constexpr float COIN_DEPTH = 0.4f;

constexpr Color GOLD = Color::Hex(0xF59E1B);
constexpr Color THORN = Color::Hex(0xFF2E4D);
constexpr Color IRON = Color::Hex(0x4A3560);

void ModelCoin(MeshBuilder& coin)
{
    coin.Shading(0.55f).Paint(SUN).At(Vec3(0), {90, 0, 0}).Disc(Vec3(0), 0.44f, 0.16f, 0.06f);
    // At 0.175 thick against the outer disc's 0.16, it stands a little proud on both faces. Level
    // surfaces would flicker between the two colours.
    coin.Outline(0).Paint(LEMON).Disc(Vec3(0), 0.33f, 0.175f, 0.02f);

    // A paw, pressed through to both faces.
    coin.At(Vec3(0)).Paint(GOLD).Ball({0, -0.08f, 0}, {0.165f, 0.135f, 0.15f});
    // The toes reach 0.135 to the front and back, past the inner disc's half thickness of about
    // 0.088, so one ball shows on both faces.
    for (const Vec2 toe : {Vec2(-0.2f, 0.06f), Vec2(-0.075f, 0.17f), Vec2(0.075f, 0.17f), Vec2(0.2f, 0.06f)})
        coin.Ball({toe, 0}, {0.075f, 0.09f, 0.135f});
}

// A tower of three burrs, as tall as the cat jumps: nobody should expect to clear it.
void ModelSpike(MeshBuilder& spike)
{
    constexpr int THORNS = 7;
    spike.Paint(IRON).Disc({0, 0.05f, 0}, 0.42f, 0.12f, 0.04f);
    // Counted in thorn steps of 360 / 7, about 51.4 degrees. Adding 0.5 per burr turns the second
    // by 25.7 degrees, which sets its thorns over the gaps of the first.
    float turn = 0;
    for (const Vec2 burr : {Vec2(0.42f, 0.36f), Vec2(0.98f, 0.31f), Vec2(1.46f, 0.26f)})
    {
        // The balls overlap, so the tower has no gaps: the first ends at 0.42 + 0.36 = 0.78, and
        // the second begins at 0.98 - 0.31 = 0.67.
        const Vec3 centre(0, burr.x, 0);
        const float radius = burr.y;
        spike.Paint(IRON).Shading(1).Ball(centre, radius);
        spike.Paint(THORN).Shading(0.5f);
        for (int i = 0; i < THORNS; ++i)
        {
            const float angle = 2 * PI * (static_cast<float>(i) + turn) / THORNS;
            const Vec3 outward(std::sin(angle), 0.2f, std::cos(angle));
            spike.Cone(centre + outward * (radius - 0.06f), 0.11f, centre + outward * (radius + 0.28f), 0.008f);
        }
        turn += 0.5f;
    }
    spike.Cone({0, 1.66f, 0}, 0.13f, {0, 2.2f, 0}, 0.008f);
}

const Mesh COIN_MODEL(ModelCoin);
const Mesh SPIKE_MODEL(ModelSpike);

void BuildCoin(GameObject& root)
{
    auto& coin = root.Add<NoteCoin>();
    AddRoadCollider(root, RoadLayer::NOTE, COIN_WIDTH, COIN_DEPTH);
    coin._viewMain = root.AddChild("View", {0, 1.05f, -0.1f});
    GameObject& body = coin._viewMain->AddChild("Body");
    body.Add<MeshRenderer>(COIN_MODEL);
    // Hung on View rather than Body, so it does not spin with the coin. At 1.05 - 1.02 it lies
    // 0.03 above the road.
    AddDecal(*coin._viewMain, Decal::Shadow, Vec2(1.1f), "Particles/Glow", {0, -1.02f, 0}).Tint = INK.WithAlpha(0.35f);

    // Neighbouring keys are 12 degrees apart around a face and 110 apart when the coin is edge-on.
    // The last key, 720, looks the same as 0, which hides the seam of the loop.
    coin.anim = root.Add<Animator>();
    // Two turns, lingering whenever a face is toward the player.
    coin.anim->AddState(std::string(NoteCoin::ANIM_COIN), PoolContainer::ANIM_COIN_DURATION)
        .Loop()
        .Linear()
        .Yaw(body,
             {0, 12, 35, 145, 168, 180, 192, 215, 325, 348, 360, 372, 395, 505, 528, 540, 552, 575, 685, 708, 720});
}

void BuildCoinBurst(GameObject& root)
{
    AddParticles(root, "Burst",
                 {{.Picture = "Particles/Sparkle",
                   .Colors = {SUN, LEMON, WHITE},
                   .Burst = 8,
                   .Life = {0.25f, 0.4f},
                   .Size = {0.35f, 0.6f},
                   .EndScale = 0.3f,
                   .Speed = {4, 7},
                   .Drag = 5,
                   .LeaveBehind = true,
                   .PlayOnEnable = true}});
    // The longest sparkle lives 0.4, so the burst has faded before the object goes.
    root.Add<AutoDestructor>().m_timeDestruction = 0.5f;
}

void BuildCoinTrail(GameObject& root)
{
    root.Add<SpriteRenderer>(LoadSprite("UI/Icons/Coin"), Vec2(0.6f), Facing::Billboard).SortingOrder = 1;
    AddParticles(root, "Trail",
                 {{.Picture = "Particles/Sparkle",
                   .Colors = {SUN, LEMON},
                   .Rate = 50,
                   .Life = {0.15f, 0.25f},
                   .Size = {0.25f, 0.4f},
                   .EndScale = 0.2f,
                   .Box = Vec3(0.2f),
                   .LeaveBehind = true,
                   .PlayOnEnable = true}});
}

void BuildSpike(GameObject& root)
{
    auto& spike = root.Add<NoteObstacle>();
    AddRoadCollider(root, RoadLayer::NOTE, SPIKE_WIDTH, SPIKE_DEPTH);
    spike._view = root.AddChild("View", {0, 0, 0.5f});
    // Nothing of the spike shows, its glow included, until something scales View up.
    spike._view->Local.Scale = Vec3(0);
    GameObject& body = spike._view->AddChild("Body");
    body.Add<MeshRenderer>(SPIKE_MODEL);
    AddDecal(*spike._view, Decal::Glow, Vec2(1.6f), "Road/Danger");
    root.Add<Animator>().AddState("Turn", 3).Loop().Linear().Yaw(body, {0, 360});
}
} // namespace

// The extern declarations in RoadTemplates.h give these external linkage; a const at namespace
// scope would otherwise be private to this file.
const Template COIN("Prefabs/Ingame/Coin", BuildCoin);
const Template COIN_BURST(std::string(NoteCoin::VFX_COIN), BuildCoinBurst);
const Template COIN_TRAIL(std::string(NoteCoin::COIN_TRAIL), BuildCoinTrail);
const Template SPIKE("Prefabs/Ingame/Spike", BuildSpike);
} // namespace Zendrik::Tunefurs
