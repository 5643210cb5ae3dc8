// The play scene's theme switcher: chooses the song's theme set, and dresses the world in its current theme.
#pragma once

#include "engine/Core/ClassWide.h"
#include "framework/Singleton/SimplePool.h"
#include "game/MainGame/Themes/EnviromentTheme.h"
#include "game/MainGame/Themes/ThemesInGameConfig.h"

namespace Engine
{
class SkeletonAnimation;
}

namespace Zendrik::Tunefurs
{
class Floor;
class PoolContainer;
class RoadMesh;
class Sky;

namespace MainGame
{
class IThemeControl : public Component
{
};

class ThemeCatControl final : public Component
{
public:
    static inline int& CurrentTheme = ClassWide(0);

    static const ThemesInGameConfig& GetNextTheme();

    int forceThemeId = -1;
    Handle<GameObject> imgFlower;                               // may be absent
    SpriteRef cushionMat, roadMaterial, roadHeaderMat, fishMat; // not read: each theme brings its own pictures
    Handle<PoolContainer> poolContainer;
    Handle<RoadMesh> _roadspr; // the road that leads up to the first segment
    Handle<Sky> _bgr;
    Handle<SkeletonAnimation> m_bgAnimation;
    Handle<Floor> sprCaro;

protected:
    // Before everything that asks for the theme set.
    int ExecutionOrder() const override { return -100; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyCurrentTheme();
    void ApplyBackgroundAnimation(const ThemesInGameConfig& theme);
    void SwapEnviroment(const ThemesInGameConfig& theme);
    void OnTakeNoteSpecial();
    Task ChangeThemeNote();

    SimplePool<EnviromentTheme> _poolEnviromentTheme;
    Handle<EnviromentTheme> _currentEnviromentTheme;
    bool m_firstTimeInitAnimation = true;
    bool m_firstTimeInitTheme = true;
};
} // namespace MainGame

using MainGame::ThemeCatControl;
} // namespace Zendrik::Tunefurs
