/*
 * Readies a coin for use, grows it into view on request and pays it out when touched: the coin
 * goes back to the pool, the run's count rises at once, and a trail flies off before OnCollectCoin
 * is posted. Init must come before a touch, since both effects are spawned under the container it
 * stores.
 */
#include "game/MainGame/Notes/NoteCoin.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/ObjectPool.h"
#include "engine/Tween/Tween.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "game/MainGame/Hud/UIMainGameController.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Run/TF_GamePlay.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float GROW_SECONDS = 0.2f;
}

void NoteCoin::Init(GameObject& container, float startTime, bool isLast)
{
    poolContainer = container;
    isLastCoin = isLast;
    // A growth tween left from an earlier use would go on writing over the scale set next.
    KillTweens(*_viewMain);
    _viewMain->Local.Scale = Vec3(1);
    anim->Play(ANIM_COIN, startTime);
}

void NoteCoin::DoScale(float delayTime)
{
    _viewMain->Local.Scale = Vec3(0);
    ScaleTo(*_viewMain, Vec3(1), GROW_SECONDS).SetEase(Ease::OutBack).SetDelay(delayTime);
}

GameObject& NoteCoin::SpawnEffect(std::string_view name) const
{
    // The effect is placed at the first child, so the coin needs at least one.
    const Vec3 place = Object().Children().front()->WorldPosition() - poolContainer->WorldPosition();
    return Use<ObjectPool>().Spawn(Template::Get(name), *poolContainer, place);
}

void NoteCoin::OnTriggered(CatController&)
{
    Use<ObjectPool>().Despawn(Object());
    ++TF_GamePlay::Coin;
    SoundManager::Instance().PlaySound("event:/SoundFX/Coin", false);

    const TF_GameConfig& config = TF_GameConfig::Instance();
    SpawnEffect(VFX_COIN);
    GameObject& trail = SpawnEffect(COIN_TRAIL);
    MoveTo(trail, UIMainGameController::UICoinPosition, config.CoinTrailDuration)
        .SetEase(config.CoinTrailEase)
        .OnComplete([&trail] {
            Use<ObjectPool>().Despawn(trail);
            PostEvent(trail, TunefursEventID::OnCollectCoin);
        });

    // Posted at the touch, without waiting for the trail to land.
    if (isLastCoin)
        PostEvent(*this, TunefursEventID::OnFinishCollectCoin);
}
} // namespace Zendrik::Tunefurs
