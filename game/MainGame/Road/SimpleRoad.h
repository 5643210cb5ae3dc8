// One stretch of ground, from a main note to a later one.
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "framework/Namespace.h"

#include <vector>

namespace Engine
{
class ParticleSystem;
class Template;
struct ParticleEffect;
} // namespace Engine

namespace Zendrik::Tunefurs
{
class EndRoadBox;
class RoadMesh;

class SimpleRoad final : public Component
{
public:
    // The side effects emit this many particles a second for every so many units of road.
    static constexpr int DEFAULT_EMISSION_COUNT = 2;
    static constexpr float DEFAULT_SHAPE_SIZE_Y = 10;

    float offset = 0; // how far it reaches beyond each of its two notes
    Handle<EndRoadBox> endBox;
    Handle<RoadMesh> meshCreator;
    Handle<RoadMesh> meshRenderer;
    std::vector<Handle<ParticleSystem>> roadSideFxs;

    void SetUp(Vec3 startPosition, float roadHeight, float endTime);

    // The point is in the space of the moving road.
    bool CheckOnGround(Vec3 checkPoint) const;
    void ReactiveEndRoadBox();
};

extern const Template SIMPLE_ROAD;

// A segment with `sideFx` along both of its edges.
void BuildSimpleRoad(GameObject& root, const ParticleEffect& sideFx);
} // namespace Zendrik::Tunefurs
