// One theme, a place that the road runs through, and the set of themes that a song plays in.
#pragma once

#include "engine/Core/Color.h"
#include "engine/Render/Sprite.h"
#include "framework/Namespace.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Template;
struct SkeletonData;
} // namespace Engine

namespace Zendrik::Tunefurs
{
struct ThemesInGameConfig
{
    // Cushion faces, as seen from above with the far side at the top.
    SpriteRef NormalShortNote;
    SpriteRef CircleShortNote;
    SpriteRef ButtonShortNote;
    SpriteRef NormalLongNote;
    SpriteRef NormalShortNoteDone;
    SpriteRef NormalLongNoteDone;
    SpriteRef Button;
    SpriteRef Glow;
    Color colorMaskNote;
    SpriteRef NoteColorful; // a glimpse of the theme that comes next

    SpriteRef Road;
    SpriteRef CaroSprite; // the floor
    SpriteRef BGTexture;
    Color HazeColor;
    std::vector<SpriteRef> obstacleSprites;

    std::shared_ptr<const SkeletonData> m_animBGAsset; // may be absent
    Color AnimBgMaterial;                              // all that a material says here is a tint
    SpriteRef AnimBgSheet;                             // held so that it is ready when the theme comes
    std::string SkinName;
    bool HasChangeAnim = false;
    std::string AnimationNameIntro;
    std::string AnimationNameIdle;

    bool HasPrivateFxRoad = false;
    std::shared_ptr<const Template> PrivateRoad; // of a SimpleRoad
    std::shared_ptr<const Template> _hitFx;      // of an ObjectHitFx
    std::shared_ptr<const Template> Enviroment;  // of an EnviromentTheme; may be absent
};

struct ThemeDetailConfig
{
    std::string Path;
    std::vector<ThemesInGameConfig> ListThemes; // in play order, at least one
    SpriteRef starOfff;
    SpriteRef starOn;
    SpriteRef SlideOff;
    SpriteRef SlideOn;
    bool enableHitFx = true;
};

// How a theme would appear on the home screen.
struct ThemesDataModel
{
    int index = 0;
    SpriteRef IconBG;
    std::string songButtonSound;
    const Template* effectMenuHome = nullptr;
};

struct ColorFxLineBgr
{
    Color FxLineStartColor1;
    Color FxLineStartColor2;
};
} // namespace Zendrik::Tunefurs
