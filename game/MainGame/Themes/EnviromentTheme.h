// What fills the air of a theme, and how the place answers a circle cushion.
#pragma once

#include "framework/Singleton/SimplePool.h"
#include "game/MainGame/Themes/ObjectFx.h"

namespace Zendrik::Tunefurs
{
class RoadWave;
}

class EnviromentTheme : public Engine::Component
{
public:
    Engine::Handle<Engine::ParticleSystem> _particleSystem; // may be absent
    std::shared_ptr<const Engine::Template> _fxSpecial;     // of an ObjectFx; may be absent
    Engine::Handle<Zendrik::Tunefurs::RoadWave> _waveMaterial;

    virtual void StartPlay();
    virtual void ShowFxSpecial();
    void StopPlay();

protected:
    void Awake() override;
    void Start() override;

private:
    Zendrik::SimplePool<Zendrik::ObjectFx> _poolFxSpecial;
};

class EnviromentThemeBlue final : public EnviromentTheme
{
};
