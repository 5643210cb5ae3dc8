// The JSON files that ThemeSetLoader.h lists.
#pragma once

#include "engine/Particles/ParticleEffect.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
using EffectLayers = std::vector<ParticleEffect>;

struct ThemeChoice
{
    std::string Place;
    std::string Look;
};
BOOST_DESCRIBE_STRUCT(ThemeChoice, (), (Place, Look))

struct ThemeSetRecord
{
    std::vector<ThemeChoice> ListThemes;
    bool enableHitFx = true;
};
BOOST_DESCRIBE_STRUCT(ThemeSetRecord, (), (ListThemes, enableHitFx))

struct LookRecord
{
    std::string Name;
    Color Haze;
    Color Mask;
    std::vector<Color> Accents; // of the particles that have no colours of their own
};
BOOST_DESCRIBE_STRUCT(LookRecord, (), (Name, Haze, Mask, Accents))

struct PlaceRecord
{
    std::vector<LookRecord> Looks;
    std::string Motif; // the picture of the particles whose picture is "Motif"
    EffectLayers Air;
    EffectLayers RoadSide; // the first gives the place a road segment of its own
};
BOOST_DESCRIBE_STRUCT(PlaceRecord, (), (Looks, Motif, Air, RoadSide))

struct EffectsRecord
{
    EffectLayers Hit;
    EffectLayers GrandHit; // on top of that, for a circle cushion
    EffectLayers Special;  // the place's answer to a circle cushion
};
BOOST_DESCRIBE_STRUCT(EffectsRecord, (), (Hit, GrandHit, Special))
} // namespace Zendrik::Tunefurs
