// A band of light on the road ahead of the cat. It travels as its picture is slid and stretched along the road.
#pragma once

#include "engine/Core/Color.h"
#include "engine/Render/Drawable.h"
#include "engine/Render/Sprite.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
class RoadWave final : public Drawable
{
public:
    static constexpr float LENGTH = 30;

    SpriteRef Picture; // its width runs along the road
    Color Tint = WHITE;
    Vec2 TextureOffset{0};
    Vec2 TextureTiling{1};

    void Draw(WorldPass& pass) override;
};
} // namespace Zendrik::Tunefurs
