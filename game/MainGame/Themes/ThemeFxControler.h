// The pool of the cushions' hit effects.
#pragma once

#include "engine/Core/ClassWide.h"
#include "framework/Singleton/SimplePool.h"
#include "game/MainGame/Themes/ObjectFx.h"

class ThemeFxControler final : public Engine::Component
{
public:
    static inline auto& Instance = Engine::ClassWide<Engine::Handle<ThemeFxControler>>();

    // One of the current theme; null when the theme set has hit effects switched off.
    ObjectHitFx* GetHitFxNormal();

    // It is back in the pool a second later.
    void ReturnFx(ObjectHitFx& fx);
    void ReturnFxAsync(ObjectHitFx& fx) { ReturnFx(fx); }

protected:
    void Awake() override;
    void Start() override;

private:
    Zendrik::SimplePool<ObjectHitFx> _poolFx;
    bool enableHitFx = true;
};
