/*
 * Draws a frame in two layers: the world into a multisampled target, then the overlay on top of it
 * in a second target, which Present and ReadPixels take from. Textures are brought up to date
 * first, since both layers sample them. A world with nothing in it skips the first target. The
 * targets, pipelines and texture copies live in Parts and are reused from frame to frame.
 */
#include "engine/Render/Graphics.h"

#include "engine/Core/Services.h"
#include "engine/Render/Gl/RenderTarget.h"
#include "engine/Render/Gl/SolidPipeline.h"
#include "engine/Render/Gl/SurfacePipeline.h"
#include "engine/Render/Renderer.h"

#include <utility>

namespace Engine
{
namespace
{
constexpr int SAMPLES = 4;

void UploadTextures(TextureStore& store, const WorldPass& world, const Overlay& overlay)
{
    // May hold duplicates, and null where a draw has no texture; the store takes null for its
    // white one.
    std::vector<Texture*> needed;
    for (const auto& draw : world.Surfaces())
        needed.push_back(draw.Look.Picture);
    for (const auto& batch : overlay.Batches())
        needed.push_back(batch.Picture);

    store.ForgetUnused();
    store.UploadOnePrepared();
    // Every large texture starts to paint before the last loop waits for any, so their painting
    // can overlap. Preloads are prepared but not waited for.
    for (Texture* texture : needed)
        store.Prepare(texture);
    for (const TextureRef& texture : Use<Renderer>().TakePreloads())
        store.Prepare(texture.get());
    for (Texture* texture : needed)
        store.Upload(texture);
}
} // namespace

struct Graphics::Parts
{
    // Comes before Surfaces, which is constructed from it. The structured bindings below go by
    // position, so they must follow any change of order here.
    TextureStore Textures;
    SolidPipeline Solids;
    SurfacePipeline Surfaces{Textures};
    RenderTarget World{SAMPLES};
    RenderTarget Picture{0};
};

Graphics::Graphics() : m_parts(std::make_unique<Parts>()) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
Graphics::~Graphics() = default;

FrameCost Graphics::Draw(const WorldPass& world, const Overlay& overlay, glm::ivec2 size)
{
    auto& [textures, solids, surfaces, worldTarget, picture] = *m_parts;

    UploadTextures(textures, world, overlay);

    FrameCost cost;
    if (world.Solids().empty() && world.Surfaces().empty())
        picture.Begin(size, world.Background());
    else
    {
        // The flag is set whatever the renderer, so the question is asked once, at the first frame
        // that has something in its world. Rehearsing draws into both targets and so must come
        // before they begin the real frame.
        if (!std::exchange(m_isRehearsed, true) && Gl::IsSoftwareRenderer())
            Rehearse(size);
        worldTarget.Begin(size, world.Background());
        solids.Draw(world, cost);
        surfaces.Draw(world, cost);
        picture.BeginFrom(worldTarget);
    }
    surfaces.Draw(overlay, size, cost);
    return cost;
}

// A software renderer compiles a shader anew for each way of sampling, and tells textures apart by which of their
// sides are powers of two. Meeting every kind before the first picture of the world saves a hitch in the middle of
// play.
void Graphics::Rehearse(glm::ivec2 size)
{
    auto& [textures, solids, surfaces, worldTarget, picture] = *m_parts;
    WorldPass world;
    world.Begin(View({}, {}, size), BLACK);
    Overlay overlay;
    // Owns the textures until the draws below are done, as the passes hold plain pointers to them.
    std::vector<TextureRef> kinds;
    // 4 is a power of two and 3 is not, which gives four kinds: 3x3, 3x4, 4x3 and 4x4.
    for (const int width : {3, 4})
        for (const int height : {3, 4})
        {
            const auto paint = [=] { return Pixels::Filled(width, height, 0); };
            Texture* kind = kinds.emplace_back(std::make_shared<Texture>(width, height, paint)).get();
            textures.Upload(kind);
            world.Add({.Picture = kind}, Quad());
            world.Add({.Picture = kind, .Wrapping = Wrap::Repeat}, Quad());
            world.Add({.Picture = kind, .Haze = Hazing::None}, Quad());
            overlay.Add(kind, Quad());
        }
    world.Finish();

    // Dropped at the end, so that the rehearsal does not count towards the frame's cost.
    FrameCost cost;
    worldTarget.Begin(size, BLACK);
    surfaces.Draw(world, cost);
    picture.Begin(size, BLACK);
    surfaces.Draw(overlay, size, cost);
}

void Graphics::Present(glm::ivec2 corner)
{
    m_parts->Picture.CopyToWindow(corner);
}

void Graphics::WaitUntilDrawn()
{
    // Blocks until the graphics processor has carried out all commands given so far.
    glFinish();
}

Pixels Graphics::ReadPixels()
{
    Pixels pixels = m_parts->Picture.Read();
    // Alpha is every fourth byte, at 3, 7, 11 and so on. Blending may have left it below 255, and
    // the picture read is to be opaque.
    for (std::size_t alpha = 3; alpha < pixels.Bytes.size(); alpha += 4)
        pixels.Bytes[alpha] = 255;
    return pixels;
}
} // namespace Engine
