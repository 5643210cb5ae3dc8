// The two surfaces behind everything else. Between them they cover the screen once, without blending.
#pragma once

#include "engine/Render/Drawable.h"
#include "engine/Render/Sprite.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
class RoadMainGameManager;

// A picture stretched from its object, which stands on the horizon, to the top of the screen.
class Sky final : public Drawable
{
public:
    SpriteRef Picture;

    void Draw(WorldPass& pass) override;
};

// A picture tiled from under the camera to the horizon. It slides along with its object.
class Floor final : public Drawable
{
public:
    static constexpr float TILE_SIZE = 8;

    SpriteRef Picture;
    Handle<RoadMainGameManager> Road; // what this hides, nearly half the screen, is left out

    void Draw(WorldPass& pass) override;
};
} // namespace Zendrik::Tunefurs
