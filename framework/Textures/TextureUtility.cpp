/*
 * Turns PNG bytes or files into shared pictures and sprites, and pictures back into files; a
 * failed read or decode travels on as null, up to a PlacedSprite with no Whole.
 */
#include "framework/Textures/TextureUtility.h"

#include "engine/Render/Png.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Paths.h"

#include <filesystem>

namespace Zendrik
{
PictureRef TextureUtility::LoadTexture(const std::string& filePath)
{
    const Result<std::string> bytes = ReadWholeFile(filePath);
    return bytes ? DecodeTexture(*bytes) : nullptr;
}

PictureRef TextureUtility::DecodeTexture(std::string_view bytes)
{
    Result<Pixels> pixels = DecodePng(bytes);
    return pixels ? std::make_shared<Pixels>(*std::move(pixels)) : nullptr;
}

PlacedSprite TextureUtility::LoadNewSprite(const std::string& FilePath, float PixelsPerUnit, SpriteMeshType spriteType)
{
    return ConvertTextureToSprite(LoadTexture(FilePath), PixelsPerUnit, spriteType);
}

PlacedSprite TextureUtility::ConvertTextureToSprite(const PictureRef& texture, float PixelsPerUnit,
                                                    SpriteMeshType spriteType)
{
    // The empty result carries the default scale and mesh type, not the caller's.
    if (!texture)
        return {};
    // The callback holds its own share of the picture and hands out a copy, so the pixels outlive
    // the caller's reference.
    auto sheet = std::make_shared<Texture>(texture->Width, texture->Height, [texture] { return *texture; });
    return {.Whole = WholeSprite(std::move(sheet)), .PixelsPerUnit = PixelsPerUnit, .MeshType = spriteType};
}

Result<> TextureUtility::SaveTexture(const Pixels& tex, const std::string& filePath)
{
    // FileSystem works from a folder, so the path is split: "a/b.png" writes "b.png" in "a".
    const std::filesystem::path path(filePath);
    return FileSystem(path.parent_path()).Write(path.filename().string(), EncodePng(tex));
}
} // namespace Zendrik
