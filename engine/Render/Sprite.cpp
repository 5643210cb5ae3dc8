/*
 * Loads pictures as shared sprites and makes further sprites from existing textures or parts of
 * them. Loading reads only the picture's size at once; the pixels are decoded when the texture is
 * painted. A path whose sprite is still alive yields that same sprite.
 */
#include "engine/Render/Sprite.h"

#include "engine/Core/Log.h"
#include "engine/Render/Png.h"
#include "engine/Storage/Resources.h"

#include <fmt/core.h>

#include <map>

namespace Engine
{
namespace
{
// Icons and digits come and go with every frame, and are cheaper to keep than to load again.
constexpr int SMALL_AREA = 128 * 128;

// The map doesn't keep sprites alive, while the list does so for small ones.
struct LoadedSprites
{
    std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> ByPath;
    std::vector<SpriteRef> Small;
};

Pixels Decode(const Resources& resources, const std::string& path)
{
    const Result<std::string> png = resources.ReadPicture(path);
    // A failure at this late point gives empty pixels instead of an error.
    return png ? DecodePng(*png).ValueOr({}) : Pixels();
}
} // namespace

SpriteRef LoadSprite(std::string_view path)
{
    auto& loaded = Use<LoadedSprites>().ByPath;
    if (const auto known = loaded.find(path); known != loaded.end())
        if (SpriteRef sprite = known->second.lock())
            return sprite;

    const Result<std::string> png = Use<Resources>().ReadPicture(path);
    const Result<glm::ivec2> size = png ? PngSize(*png) : Failure{png.Error()};
    if (!size)
    {
        Log::Error(fmt::format("Cannot load the picture {}: {}", path, size.Error()));
        return nullptr;
    }

    const std::string name(path);
    // Holds its own copies of the resources and the name, since it may run on another thread,
    // after the caller's path is gone.
    const auto decode = [resources = Use<Resources>(), name] { return Decode(resources, name); };
    const auto texture = std::make_shared<Texture>(size->x, size->y, decode, PaintOn::AnyThread);
    const auto sprite = std::make_shared<const Sprite>(Sprite{name, texture, texture->Size()});
    loaded[name] = sprite;
    // 128 by 128 pixels is still small, 129 by 128 is not.
    if (size->x * size->y <= SMALL_AREA)
        Use<LoadedSprites>().Small.push_back(sprite);
    return sprite;
}

SpriteRef WholeSprite(TextureRef texture)
{
    // The texture must not be null.
    return std::make_shared<const Sprite>(Sprite{{}, texture, texture->Size()});
}

SpriteRef CutSprite(const SpriteRef& sheet, Vec4 region)
{
    if (!sheet)
        return nullptr;

    // It holds the whole sprite, so that loading that again finds the same texture.
    const TextureRef texture(sheet, sheet->Sheet.get());
    // Corners add up, so a cut can be cut again: left 5 within a sprite that starts at 10 lies at
    // 15 on the sheet.
    return std::make_shared<const Sprite>(
        Sprite{sheet->Path, texture, {region.z, region.w}, sheet->Corner + Vec2(region.x, region.y)});
}
} // namespace Engine
