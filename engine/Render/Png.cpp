/*
 * Converts between encoded pictures in memory and rows of four-byte pixels, with stb doing the
 * work and failures to read returned as results.
 */
#include "engine/Render/Png.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine
{
namespace
{
constexpr int CHANNELS = 4;

const stbi_uc* Bytes(std::string_view png)
{
    return reinterpret_cast<const stbi_uc*>(png.data());
}
} // namespace

Result<glm::ivec2> PngSize(std::string_view png)
{
    // Reads no more than the header, so a picture that passes here may still fail to decode.
    glm::ivec2 size{0};
    if (!stbi_info_from_memory(Bytes(png), static_cast<int>(png.size()), &size.x, &size.y, nullptr))
        return Failure{"not a picture"};
    return size;
}

Result<Pixels> DecodePng(std::string_view png)
{
    Pixels pixels;
    // The memory is stb's and has to go back through its own function, on the failing path too.
    // Asking for CHANNELS makes stb convert a picture with fewer, such as a grey one, to four.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(Bytes(png), static_cast<int>(png.size()), &pixels.Width, &pixels.Height, nullptr,
                              CHANNELS),
        stbi_image_free);
    if (!decoded)
        return Failure{"a damaged picture"};
    pixels.Bytes.assign(decoded.get(), decoded.get() + pixels.Width * pixels.Height * CHANNELS);
    return pixels;
}

std::string EncodePng(const Pixels& pixels)
{
    std::string png;
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
    };
    // The last 0 tells stb that rows follow each other without padding, so `Bytes` must hold width
    // * height * 4 bytes.
    stbi_write_png_to_func(append, &png, pixels.Width, pixels.Height, CHANNELS, pixels.Bytes.data(), 0);
    return png;
}
} // namespace Engine
