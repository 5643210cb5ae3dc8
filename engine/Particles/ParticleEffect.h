// What an emitter throws out, written in code or in JSON. A Vec2 is a range from which each particle draws its value.
//
//     object.Add<ParticleSystem>(ParticleEffect{.Picture = "Particles/Star", .Burst = 12, .Speed = {3, 6}, .Drag = 4});
#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Math.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Engine
{
struct ParticleEffect
{
    std::string Picture = "Particles/Dot";
    std::vector<Color> Colors = {}; // each particle takes one; white when there are none

    int Burst = 0;      // at once, when it is played
    float Rate = 0;     // a second, from then on
    float Duration = 0; // of the steady flow; 0 is until it is stopped

    Vec2 Life{0.5f, 0.8f};
    Vec2 Size{0.3f, 0.5f};
    float EndScale = 1; // of the size, at the end of a life
    float Length = 0;   // when not 0, the size along the picture's height, which then does not scale

    Vec3 Offset{0};
    Vec3 Box{0}; // particles are born anywhere in a box of this size around the offset
    Vec2 Speed{0};
    Vec3 Direction{0, 1, 0};
    float Spread = 180; // degrees by which a particle may stray from the direction
    Vec3 Gravity{0};
    float Drag = 0; // a second
    float Sway = 0; // how far it drifts from side to side
    float Spin = 0; // the most degrees a second, either way; one that spins starts at any angle

    float FadeIn = 0; // parts of a life
    float FadeOut = 0.4f;

    bool Additive = false;
    bool Flat = false;        // lies on the ground, its height along z, rather than facing the camera
    bool LeaveBehind = false; // particles stay where they were born when the emitter moves
    bool Prewarm = false;     // starts as if it had been flowing for a while
    bool PlayOnEnable = false;
};
BOOST_DESCRIBE_STRUCT(ParticleEffect, (),
                      (Picture, Colors, Burst, Rate, Duration, Life, Size, EndScale, Length, Offset, Box, Speed,
                       Direction, Spread, Gravity, Drag, Sway, Spin, FadeIn, FadeOut, Additive, Flat, LeaveBehind,
                       Prewarm, PlayOnEnable))
} // namespace Engine
