#include "game/MainGame/Zones/Boxes.h"

#include "engine/Scene/ObjectPool.h"
#include "framework/Observer/EventDispatcher.h"
#include "game/MainGame/Notes/NoteFish.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Run/TF_GamePlay.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float BOX_WIDTH = 400; // wider than any chart can place a note
constexpr float END_BOX_Z = -7;

GameObject& AddBox(GameObject& scene, std::string name, float z, LayerMask meets)
{
    GameObject& box = scene.AddChild(std::move(name), {0, 0, z});
    box.SetActive(false);
    box.Add<RigidBody>();
    box.Add<BoxCollider>(Vec3(BOX_WIDTH, CONTACT_HEIGHT, 2 * CAT_HALF_DEPTH)).Meets = meets;
    return box;
}
} // namespace

void BoxStartMusic::OnTriggerEnter(const Contact& contact)
{
    // The mark is used up: a rewind brings notes that were taken through this box again.
    if (auto* fish = contact.Other.Object().Find<NoteFish>(); fish && std::exchange(fish->IsFistNote, false))
        PostEvent(*this, TunefursEventID::OnStartMusic, fish->Tile().startTime);
}

void EndBoxTrigger::OnTriggerEnter(const Contact& contact)
{
    GameObject& passed = contact.Other.Object();
    if (auto* fish = passed.Find<NoteFish>())
    {
        poolContainer->CheckMissed(*fish); // on a very fast road, it comes here in the step in which it was missed
        poolContainer->RemoveNoteFish(*fish);
        if (!std::exchange(fish->IsFinish, true))
            gamePlay->OnTakedNoteMissed();
        if (fish->IsLastNote())
            PostEvent(*this,
                      TF_GamePlay::IsEndLessMode ? TunefursEventID::OnStartNewRound : TunefursEventID::OnFinishMusic);
    }
    Use<ObjectPool>().Despawn(passed.Layer == layerEndCushion ? *passed.Parent() : passed);
}

BoxStartMusic& AddBoxStartMusic(GameObject& scene)
{
    return AddBox(scene, "BoxStartMusic", 0, MaskOf(RoadLayer::NOTE)).Add<BoxStartMusic>();
}

EndBoxTrigger& AddEndBoxTrigger(GameObject& scene)
{
    const LayerMask recycled = MaskOf(RoadLayer::NOTE) | MaskOf(RoadLayer::END_CUSHION);
    return AddBox(scene, "EndBoxTrigger", END_BOX_Z, recycled).Add<EndBoxTrigger>();
}
} // namespace Zendrik::Tunefurs
