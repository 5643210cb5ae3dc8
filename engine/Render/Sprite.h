// A rectangle of a texture. Sprites are shared, and a large picture is let go with the last sprite that shows it.
#pragma once

#include "engine/Render/Texture.h"

#include <string>
#include <string_view>

namespace Engine
{
struct Sprite
{
    std::string Path; // by which it was loaded; may be empty
    TextureRef Sheet;
    Vec2 Size{0};   // pixels
    Vec2 Corner{0}; // its top left on the sheet, in pixels

    // The texture coordinates of a point, (0, 0) being the sprite's bottom left and (1, 1) its top right.
    Vec2 Uv(Vec2 point) const { return (Corner + Vec2(point.x, 1 - point.y) * Size) / Sheet->Size(); }

    void Preload() const { Sheet->Preload(); }
};

using SpriteRef = std::shared_ptr<const Sprite>;

// "UI/Icons/Coin" is the picture of assets/UI/Icons/Coin.svg. Null, with an error in the log, when there is none.
SpriteRef LoadSprite(std::string_view path);

SpriteRef WholeSprite(TextureRef texture);

// `region` is left, top, width and height in the pixels of `sheet`. Null when that is.
SpriteRef CutSprite(const SpriteRef& sheet, Vec4 region);
} // namespace Engine
