#include "engine/Render/Graphics.h"

#include "engine/Core/Services.h"
#include "engine/Render/Gl/RenderTarget.h"
#include "engine/Render/Gl/SolidPipeline.h"
#include "engine/Render/Gl/SurfacePipeline.h"
#include "engine/Render/Renderer.h"

namespace Engine
{
namespace
{
constexpr int SAMPLES = 4;

void Unpremultiply(Pixels& pixels)
{
    for (std::size_t i = 0; i < pixels.Bytes.size(); i += 4)
        if (const int alpha = pixels.Bytes[i + 3]; alpha > 0)
            for (std::size_t channel = i; channel < i + 3; ++channel)
                pixels.Bytes[channel] = static_cast<std::uint8_t>(std::min(255, pixels.Bytes[channel] * 255 / alpha));
}
} // namespace

struct Graphics::Parts
{
    TextureStore Textures;
    SolidPipeline Solids;
    SurfacePipeline Surfaces{Textures};
    RenderTarget World{SAMPLES};
    RenderTarget Picture{0};
};

Graphics::Graphics() : m_parts(std::make_unique<Parts>()) {}

Graphics::~Graphics() = default;

FrameCost Graphics::Draw(const WorldPass& world, const Overlay& overlay, glm::ivec2 size)
{
    auto& [textures, solids, surfaces, worldTarget, picture] = *m_parts;

    // First of all, since painting a texture may itself draw.
    textures.ForgetUnused();
    for (const TextureRef& texture : Use<Renderer>().TakePreloads())
        textures.Upload(texture.get());
    for (const auto& draw : world.Surfaces())
        textures.Upload(draw.Look.Picture);
    for (const auto& batch : overlay.Batches())
        textures.Upload(batch.Picture);

    FrameCost cost;
    if (world.Solids().empty() && world.Surfaces().empty())
        picture.Begin(size, world.Background());
    else
    {
        worldTarget.Begin(size, world.Background());
        solids.Draw(world, cost);
        surfaces.Draw(world, cost);
        picture.BeginFrom(worldTarget);
    }
    surfaces.Draw(overlay, size, cost);
    return cost;
}

void Graphics::Present(glm::ivec2 corner)
{
    m_parts->Picture.CopyToWindow(corner);
}

void Graphics::WaitUntilDrawn()
{
    glFinish();
}

Pixels Graphics::ReadPixels()
{
    Pixels pixels = m_parts->Picture.Read();
    for (std::size_t alpha = 3; alpha < pixels.Bytes.size(); alpha += 4)
        pixels.Bytes[alpha] = 255;
    return pixels;
}

Pixels Graphics::Photograph(const WorldPass& world)
{
    RenderTarget studio(SAMPLES);
    RenderTarget print(0);
    FrameCost cost;
    studio.Begin(world.Eye().Size, CLEAR);
    m_parts->Solids.Draw(world, cost);
    print.BeginFrom(studio);

    Pixels pixels = print.Read();
    Unpremultiply(pixels);
    return pixels;
}
} // namespace Engine
