// A coin on the road. When it is taken, a trail flies from it to the coin counter.
#pragma once

#include "engine/Scene/GameObject.h"
#include "game/MainGame/Run/Contacts.h"

namespace Engine
{
class Animator;
}

namespace Zendrik::Tunefurs
{
class NoteCoin final : public Component, public ITrigger
{
public:
    static constexpr std::string_view VFX_COIN = "vfx_an_item_coin";
    static constexpr std::string_view COIN_TRAIL = "vfx_trail_vang";
    static constexpr std::string_view ANIM_COIN = "anim_coin";

    Handle<Animator> anim;
    Handle<GameObject> _viewMain;

    // `startTime` is the phase of its spin, from 0 to 1.
    void Init(GameObject& container, float startTime, bool isLast);
    void DoScale(float delayTime);
    void OnTriggered(CatController& cat) override;

private:
    GameObject& SpawnEffect(std::string_view name) const;

    Handle<GameObject> poolContainer;
    bool isLastCoin = false;
};
} // namespace Zendrik::Tunefurs
