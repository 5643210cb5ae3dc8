// A straight piece of road: a slab extruded from its object toward +z. Only the part in view is ever made, so its
// length costs nothing.
#pragma once

#include "engine/Render/Drawable.h"
#include "engine/Render/Sprite.h"
#include "framework/Namespace.h"
#include "game/MainGame/Stage/StageLayout.h"

namespace Zendrik::Tunefurs
{
class RoadMesh final : public Drawable
{
public:
    static constexpr float TILE_LENGTH = 4; // after which the picture repeats

    SpriteRef Picture; // none draws nothing
    float Length = 0;
    int SortingOrder = StageOrder::ROAD;

    // When set, the picture is in step with this object's origin, so that all pieces under it join without a seam.
    Handle<GameObject> PatternOrigin;

    float EndZ() const; // in the world

    void Draw(WorldPass& pass) override;
};
} // namespace Zendrik::Tunefurs
