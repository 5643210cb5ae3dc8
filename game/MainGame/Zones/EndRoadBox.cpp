/*
 * Hides a road segment when its end box is touched, and plays a puff as the cat enters and another
 * when the box's z is down to the radius. Init ties the box to a segment and arms it; entering
 * remembers the cat, which staying then relies on.
 */
#include "game/MainGame/Zones/EndRoadBox.h"

#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Template.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Road/SimpleRoad.h"
#include "game/MainGame/Run/TF_GamePlay.h"

namespace Zendrik::Tunefurs
{
namespace
{
// The cat meets the box only when the end of the segment is out of the picture.
constexpr float REACH_AHEAD = 5;
constexpr float WIDTH = 20;

void BuildEndRoadBox(GameObject& root)
{
    auto& box = root.Add<EndRoadBox>();
    box.col = AddRoadCollider(root, RoadLayer::FIXTURE, WIDTH, 1);
    box.col->Center.z += REACH_AHEAD;
    box.jumpFx = AddParticles(root, "JumpFx", {{.Picture = "Particles/Puff", .Burst = 6, .Speed = {1, 2}}});
    box.radius = 0.5f;
}

const Template END_ROAD_BOX("Prefabs/Ingame/EndRoadBox", BuildEndRoadBox);
} // namespace

void EndRoadBox::Init(float startTime, SimpleRoad& simpleRoad)
{
    ResetTrigger();
    _simpleRoad = simpleRoad;
    _startTime = startTime;
}

void EndRoadBox::ResetTrigger()
{
    // A remembered cat would block the next entry, and the last pass may have left the collider
    // off.
    _cat = nullptr;
    col->SetEnabled(true);
}

void EndRoadBox::OnTriggerEnter(const Contact& contact)
{
    const GameObject& other = contact.Other.Object();
    _simpleRoad->Object().SetActive(false);
    if (!TF_GamePlay::IsPlaying() || other.Tag != PLAYER_TAG || _cat)
        return;
    _cat = other.Find<CatController>();
    jumpFx->Play();
}

void EndRoadBox::OnTriggerStay(const Contact& contact)
{
    // With the radius of 0.5 from the build step, this waits for a world z of 0.5 or less.
    if (contact.Other.Object().Tag != PLAYER_TAG || !_cat || Trans().WorldPosition().z > radius)
        return;
    jumpFx->Play();
    col->SetEnabled(false);
}
} // namespace Zendrik::Tunefurs
