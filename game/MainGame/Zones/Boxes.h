// The two fixed boxes that the road passes through: one at the cat, and one behind the camera.
#pragma once

#include "engine/Scene/GameObject.h"
#include "game/MainGame/Run/Contacts.h"

namespace Zendrik::Tunefurs
{
class PoolContainer;
class TF_GamePlay;

// Starts the song when the note that is marked as the first reaches it.
class BoxStartMusic final : public Component
{
private:
    void OnTriggerEnter(const Contact& contact) override;
};

// Counts the fish that pass, notices the last of them, and returns everything to its pool.
class EndBoxTrigger final : public Component
{
public:
    static constexpr int layerEndCushion = RoadLayer::END_CUSHION;

    Handle<TF_GamePlay> gamePlay;
    Handle<PoolContainer> poolContainer;

private:
    void OnTriggerEnter(const Contact& contact) override;
};

// Both are hidden until a level is loaded.
BoxStartMusic& AddBoxStartMusic(GameObject& scene);
EndBoxTrigger& AddEndBoxTrigger(GameObject& scene);
} // namespace Zendrik::Tunefurs
