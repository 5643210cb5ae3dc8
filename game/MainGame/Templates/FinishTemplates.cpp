/*
 * Builds what ends a round: a stretch of finish road, the finish line with its posts, banner and
 * confetti, and a bare trigger for the coin road. The finish road is a template, while the other
 * two are added straight to a road object that the caller passes in. Those two start switched off
 * and take no part until something activates them.
 */
#include "engine/Animation/SkeletonAnimation.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "game/MainGame/Road/RoadMesh.h"
#include "game/MainGame/Templates/RoadLook.h"
#include "game/MainGame/Templates/RoadTemplates.h"
#include "game/MainGame/Zones/Finish.h"

namespace Zendrik::Tunefurs
{
namespace
{
using namespace RoadPaint;

// Reaches 200 units to either side, far past the road, so the line cannot be passed beside its
// trigger.
constexpr float TRIGGER_WIDTH = 400;
// The posts have a radius of 0.2, so their inner faces stand at 2.95, just outside the road's half
// width of 2.9.
constexpr float POST_X = 3.15f;
constexpr float POST_HEIGHT = 4.3f;

void ModelPosts(MeshBuilder& posts)
{
    constexpr int STRIPES = 9;
    // About 0.478 each. An odd number of stripes makes both the lowest and the topmost coral.
    constexpr float STRIPE = POST_HEIGHT / STRIPES;
    for (const float x : {-POST_X, POST_X})
    {
        posts.Paint(SKY).Disc({x, -0.1f, 0}, 0.5f, 0.7f, 0.2f);
        // Each stripe is centred half a stripe above its lower end and is 0.02 too tall, so
        // neighbours overlap and no gap shows between the colours.
        for (int i = 0; i < STRIPES; ++i)
            posts.Paint(i % 2 ? CREAM : CORAL)
                .Disc({x, (static_cast<float>(i) + 0.5f) * STRIPE, 0}, 0.2f, STRIPE + 0.02f, 0.05f);
        // The ball's underside is at 4.17, so it sinks 0.13 into the post and looks attached.
        posts.Paint(SUN).Ball({x, POST_HEIGHT + 0.25f, 0}, 0.38f);
    }
}

const Mesh POSTS(ModelPosts);

// `side` is -1 or 1. The cannon stands at the post on that side and the direction has the opposite
// sign, so the two showers lean in over the road.
ParticleEffect ConfettiCannon(float side)
{
    return {.Picture = "Particles/Confetti",
            .Colors = Rainbow(),
            .Burst = 45,
            .Life = {1.4f, 2.2f},
            .Size = {0.25f, 0.42f},
            .Offset = {side * POST_X, 0.5f, 1.5f},
            .Speed = {7, 17},
            .Direction = {-side * 0.45f, 1, 0.15f},
            .Spread = 24,
            .Gravity = {0, -5, 0},
            .Drag = 2.2f,
            .Sway = 0.2f,
            .Spin = 500,
            .LeaveBehind = true};
}

void BuildFinishRoad(GameObject& root)
{
    auto& road = root.AddChild("Road").Add<RoadMesh>();
    // The pattern is measured from this template's root, so it stays fixed to the piece wherever
    // the piece is put.
    road.PatternOrigin = root;
    road.SortingOrder += 2; // over the segment that lies ready for another round
    root.Add<RoadEndGame>()._spriteRoad = road;
}
} // namespace

const Template FINISH_ROAD("Prefabs/Ingame/RoadEndGame", BuildFinishRoad);

FinishTrigger& AddFinishLine(GameObject& road)
{
    GameObject& root = road.AddChild("FinishLine");
    root.SetActive(false);
    auto& finish = root.Add<FinishTrigger>();
    finish.col = AddRoadCollider(root, RoadLayer::FIXTURE, TRIGGER_WIDTH, 1);
    root.Add<MeshRenderer>(POSTS);
    // As wide as the road, at a ratio of 8 to 3.
    AddDecal(root, Decal::Marking, Vec2(5.8f, 2.175f), "Road/Chequers");
    finish.anim = root.AddChild("Banner", {0, POST_HEIGHT - 0.75f, 0})
                      .Add<SkeletonAnimation>(LoadSkeletonData("Road/FinishBanner"));
    finish.anim->SetAnimation(0, "wave", Playback::Loop);
    finish.fxDissolve = AddParticles(root, "Confetti", {ConfettiCannon(-1), ConfettiCannon(1)});
    return finish;
}

// Has a collider and its component but nothing to see, so the road looks the same whether it is
// active or not.
FinishCoinRoad& AddFinishCoinRoad(GameObject& road)
{
    GameObject& root = road.AddChild("FinishCoinRoad");
    root.SetActive(false);
    AddRoadCollider(root, RoadLayer::FIXTURE, TRIGGER_WIDTH, 1);
    return root.Add<FinishCoinRoad>();
}
} // namespace Zendrik::Tunefurs
