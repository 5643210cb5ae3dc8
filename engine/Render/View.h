// What a camera sees in one frame: where it stands, its lens and the haze before it.
#pragma once

#include "engine/Core/Color.h"
#include "engine/Scene/Transform.h"

namespace Engine
{
struct Lens
{
    float FieldOfView = 60;     // degrees, from the bottom of the picture to its top
    float OrthographicSize = 0; // when not 0 there is no perspective, and this is half the picture's height
    float Near = 0.3f;
    float Far = 500;
};

// Between these depths things take on the haze's colour; at `End` they are gone.
struct Haze
{
    Color Tint = WHITE;
    float Start = 1000;
    float End = 2000;

    float AmountAt(float depth) const { return Clamp01((depth - Start) / (End - Start)); }
};

struct View
{
    View() = default;
    View(const Transform& eye, const Lens& lens, Vec2 size, const Haze& haze = {});

    Vec3 Position{0};
    Vec3 Right{1, 0, 0};
    Vec3 Up{0, 1, 0};
    Vec3 Forward{0, 0, 1};
    Lens Optics;
    Haze Distance;
    Vec2 Size{1}; // pixels

    float DepthOf(Vec3 point) const;

    // Half the picture's width and height at that depth, in world units.
    Vec2 HalfExtentAt(float depth) const;
    float PixelsPerUnitAt(float depth) const { return Size.y / (2 * HalfExtentAt(depth).y); }

    // Whether any of the sphere can be in the picture and short of the haze's end.
    bool Sees(Vec3 center, float radius) const;

    // Screen points are pixels from the bottom left, with the depth as z.
    Vec3 ToScreen(Vec3 point) const;
    Vec3 ToWorld(Vec3 screenPoint) const;

private:
    float m_slope = 0; // of the picture's top edge
};
} // namespace Engine
