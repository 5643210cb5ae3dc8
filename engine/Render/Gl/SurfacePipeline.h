// Draws unlit triangles: the surfaces of the world, in its haze, and the overlay.
#pragma once

#include "engine/Render/Gl/TextureStore.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Overlay.h"
#include "engine/Render/WorldPass.h"

namespace Engine
{
class SurfacePipeline
{
public:
    explicit SurfacePipeline(const TextureStore& textures);

    void Draw(const WorldPass& world, FrameCost& cost);
    void Draw(const Overlay& overlay, Vec2 size, FrameCost& cost);

private:
    const TextureStore& m_textures;
    Gl::Program m_hazy;
    Gl::Program m_clear;
    Gl::Program m_flat;
    Gl::TriangleBuffer m_worldTriangles;
    Gl::TriangleBuffer m_overlayTriangles;
};
} // namespace Engine
