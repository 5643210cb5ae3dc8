/*
 * Runs a theme's air particles and its answer to a special note: a pooled effect plus a wave of
 * light along the road. Awake gives the pool its parent before Start fills it.
 */
#include "game/MainGame/Themes/EnviromentTheme.h"

#include "engine/Particles/ParticleSystem.h"
#include "engine/Tween/Tween.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "game/MainGame/Themes/RoadWave.h"

using namespace Engine;
using namespace Zendrik::Tunefurs;

namespace
{
constexpr int PREPARED_COPIES = 5;
constexpr float SPECIAL_SECONDS = 2;
constexpr float WAVE_TIME_SHARE = 0.6f; // of the time in which the road covers the wave's length
} // namespace

void EnviromentTheme::Awake()
{
    _poolFxSpecial.SetTransform(Object());
}

void EnviromentTheme::Start()
{
    if (_fxSpecial)
        _poolFxSpecial.PrepparePool(*_fxSpecial, PREPARED_COPIES);
}

void EnviromentTheme::StartPlay()
{
    if (_particleSystem)
        _particleSystem->Play();
}

void EnviromentTheme::StopPlay()
{
    if (_particleSystem)
        _particleSystem->Stop();
}

void EnviromentTheme::ShowFxSpecial()
{
    if (!_fxSpecial)
        return;
    Zendrik::ObjectFx& fx = _poolFxSpecial.Get(*_fxSpecial);
    fx.Play();
    _poolFxSpecial.ReturnToPoolWithDelayAsync(fx, SPECIAL_SECONDS);

    RoadWave& wave = *_waveMaterial;
    const float seconds = RoadWave::LENGTH / SpeedGameController::CurrentRunSpeed * WAVE_TIME_SHARE;
    // A tween left from the last wave would fight the new one, and its completion would switch the
    // wave off midway.
    KillTweens(wave);
    wave.SetEnabled(true);
    // The picture's seam at u = 2 starts at (2 - 1.8) / 1.2 = 0.17 of the band and ends at 1.29,
    // beyond its far end.
    wave.TextureOffset = {1.8f, 0};
    wave.TextureTiling = {1.2f, 1};
    TweenTo(wave, wave.TextureOffset, {0.9f, 0}, seconds).SetEase(Ease::OutQuad);
    TweenTo(wave, wave.TextureTiling, {0.85f, 1}, seconds).SetEase(Ease::OutQuad).OnComplete([&wave] {
        wave.SetEnabled(false);
    });
}
