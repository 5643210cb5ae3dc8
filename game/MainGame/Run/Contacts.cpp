/*
 * Gives a road object its layer and a box whose near face lies CAT_HALF_DEPTH beyond its own
 * position.
 */
#include "game/MainGame/Run/Contacts.h"

#include "engine/Scene/GameObject.h"

namespace Zendrik::Tunefurs
{
BoxCollider& AddRoadCollider(GameObject& object, int layer, float width, float depth)
{
    object.Layer = layer;
    return object.Add<BoxCollider>(Vec3(width, CONTACT_HEIGHT, depth), Vec3(0, 0, CAT_HALF_DEPTH + depth / 2));
}
} // namespace Zendrik::Tunefurs
