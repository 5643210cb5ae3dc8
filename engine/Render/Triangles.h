// Unlit, textured triangles, as the world's surfaces and the canvases both hand them to the renderer.
#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Math.h"

#include <array>
#include <cstdint>

namespace Engine
{
struct Vertex
{
    Vec3 Position{0}; // in the world, or pixels from the screen's bottom left with z = 0
    Vec2 Uv{0};
    Color Tint = WHITE;
};

// In order around it, either way.
using Quad = std::array<Vertex, 4>;
inline constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

enum class Blend
{
    Alpha,
    Additive,
    Opaque // ignores alpha, and is the cheapest: for a sky or a floor
};

enum class Wrap
{
    Clamp,
    Repeat
};

enum class Hazing
{
    Fade, // takes the haze's colour and fades away: for things
    Tint, // takes its colour and stays: for the ground
    None
};

// A vertex as the graphics processor reads it.
struct PackedVertex
{
    Vec3 Position;
    Vec2 Uv;
    std::array<std::uint8_t, 4> Tint; // premultiplied; light that only adds has alpha 0
    float Switch;                     // 1 in the world: it fades in the haze; in the overlay: it has no texture
};

PackedVertex Pack(const Vertex& vertex, Blend blend, bool isSwitchedOn);
std::array<std::uint8_t, 4> ToBytes(Color color);
} // namespace Engine
