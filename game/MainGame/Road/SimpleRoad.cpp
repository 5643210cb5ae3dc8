/*
 * Builds a segment object and fits it to the stretch between two notes. BuildSimpleRoad makes the
 * parts: the end box, the mesh and an effect on each side. SetUp needs all of them, and places and
 * sizes them from the notes' distance plus the offset at both ends. CheckOnGround relies on where
 * SetUp has put the end box.
 */
#include "game/MainGame/Road/SimpleRoad.h"

#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Template.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Road/RoadMesh.h"
#include "game/MainGame/Stage/StageLayout.h"
#include "game/MainGame/Themes/ThemesInGameDatabase.h"
#include "game/MainGame/Zones/EndRoadBox.h"

namespace Zendrik::Tunefurs
{
namespace
{
// Twice this is the distance from a round's last note to the road of the next, so that the two just meet.
constexpr float REACH_BEYOND_NOTES = 2.5f;

void BuildPlainRoad(GameObject& root)
{
    BuildSimpleRoad(root, {.Picture = "Particles/Sparkle",
                           .Life = {0.9f, 1.5f},
                           .Size = {0.2f, 0.42f},
                           .Speed = {0.4f, 0.9f},
                           .Spread = 12,
                           .FadeIn = 0.3f});
}
} // namespace

const Template SIMPLE_ROAD("Prefabs/Ingame/SimpleRoad", BuildPlainRoad);

void SimpleRoad::SetUp(Vec3 startPosition, float roadHeight, float endTime)
{
    // With an offset of 2.5, a start at z 10 and a height of 40, the length is 45 and the road
    // runs from 7.5 to 52.5.
    const float length = 2 * offset + roadHeight;
    endBox->Init(endTime, *this);
    endBox->Trans().Local.Position = {0, 0, length - 0.5f * TF_GameConfig::Instance().CushionLongSize};
    Object().Local.Position = startPosition - Vec3(0, 0, offset);

    // Keeps the particles equally dense at any length: 45 units give 9 a second.
    const int count = RoundToInt(length * DEFAULT_EMISSION_COUNT / DEFAULT_SHAPE_SIZE_Y);
    for (const Handle<ParticleSystem>& fx : roadSideFxs)
    {
        fx->Effect.Rate = static_cast<float>(count);
        fx->Effect.Box = {0, 0, length};
        fx->Object().Local.Position.z = length / 2;
        // Drops the particles that were made for the former box.
        fx->Clear();
        fx->Play();
    }

    meshCreator->Length = length;
    meshRenderer->PatternOrigin = Object().Parent();
}

bool SimpleRoad::CheckOnGround(Vec3 checkPoint) const
{
    const float start = Object().Local.Position.z;
    // The ground ends at the end box's position, half a cushion short of the road's end.
    return checkPoint.z >= start && checkPoint.z <= start + endBox->Trans().Local.Position.z;
}

void SimpleRoad::ReactiveEndRoadBox()
{
    endBox->ResetTrigger();
}

void BuildSimpleRoad(GameObject& root, const ParticleEffect& sideFx)
{
    auto& road = root.Add<SimpleRoad>();
    road.offset = REACH_BEYOND_NOTES;
    road.endBox = Template::Get("Prefabs/Ingame/EndRoadBox").Instantiate(root).Get<EndRoadBox>();

    auto& mesh = root.AddChild("Mesh").Add<RoadMesh>();
    // The picture is fixed at building, so a segment takes on a new theme only by being built
    // again.
    mesh.Picture = ThemesInGameDatabase::Instance().GetCurrentTheme().Road;
    road.meshCreator = road.meshRenderer = mesh;

    for (const float side : {-1.0f, 1.0f})
    {
        auto& fx = root.AddChild("SideFx", {side * ROAD_WIDTH / 2, 0.1f, 0}).Add<ParticleSystem>(sideFx);
        fx.Effect.Prewarm = fx.Effect.PlayOnEnable = true;
        road.roadSideFxs.push_back(fx);
    }
}
} // namespace Zendrik::Tunefurs
