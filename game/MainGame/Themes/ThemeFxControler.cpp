/*
 * Lends the current theme's hit effects from one pool and takes them back after a delay. With hit
 * effects off, the pool stays empty and callers get null.
 */
#include "game/MainGame/Themes/ThemeFxControler.h"

#include "game/MainGame/Themes/ThemesInGameDatabase.h"

using Zendrik::Tunefurs::ThemesInGameDatabase;

namespace
{
constexpr int PREPARED_COPIES = 5;
constexpr float RETURN_DELAY = 1;
} // namespace

void ThemeFxControler::Awake()
{
    Instance = *this;
    // The set is already loaded: ThemeCatControl does so in its own Awake, at execution order
    // -100.
    enableHitFx = ThemesInGameDatabase::Instance().ThemeDetailConfigCur().enableHitFx;
    _poolFx.SetTransform(Object());
}

void ThemeFxControler::Start()
{
    if (enableHitFx)
        _poolFx.PrepparePool(*ThemesInGameDatabase::Instance().GetCurrentTheme()._hitFx, PREPARED_COPIES);
}

ObjectHitFx* ThemeFxControler::GetHitFxNormal()
{
    return enableHitFx ? &_poolFx.Get(*ThemesInGameDatabase::Instance().GetCurrentTheme()._hitFx) : nullptr;
}

void ThemeFxControler::ReturnFx(ObjectHitFx& fx)
{
    _poolFx.ReturnToPoolWithDelayAsync(fx, RETURN_DELAY);
}
