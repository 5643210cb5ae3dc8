// Pictures to and from files outside the resources.
#pragma once

#include "engine/Core/Result.h"
#include "engine/Render/Sprite.h"
#include "framework/Namespace.h"

namespace Zendrik
{
using PictureRef = std::shared_ptr<const Pixels>;

enum class SpriteMeshType
{
    FullRect,
    Tight
};

// A sprite with the way in which it is to stand in the world.
struct PlacedSprite
{
    SpriteRef Whole; // null when there was no picture
    Vec2 Pivot{0};   // the lower left corner
    float PixelsPerUnit = 100;
    SpriteMeshType MeshType = SpriteMeshType::Tight;
};

struct TextureUtility
{
    // Null when there is no such file, or the bytes are no picture.
    static PictureRef LoadTexture(const std::string& filePath);
    static PictureRef DecodeTexture(std::string_view bytes);

    static PlacedSprite LoadNewSprite(const std::string& FilePath, float PixelsPerUnit, SpriteMeshType spriteType);
    static PlacedSprite ConvertTextureToSprite(const PictureRef& texture, float PixelsPerUnit,
                                               SpriteMeshType spriteType);

    // As PNG.
    static Result<> SaveTexture(const Pixels& tex, const std::string& filePath);
};
} // namespace Zendrik
