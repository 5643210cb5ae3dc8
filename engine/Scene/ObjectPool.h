// Copies of templates that are hidden and used again instead of being destroyed. A service; the copies themselves
// belong to the scene, and an idle one waits, inactive, under its last parent.
#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Template.h"

namespace Engine
{
class ObjectPool
{
public:
    // The copy is at the local position, unturned and of scale 1, before its enable hooks run.
    GameObject& Spawn(const Template& kind, GameObject& parent, Vec3 localPosition, std::string_view category = {});

    // Hides the item and ends the tweens on it. False for what is not a live item of the pool, which is left alone.
    bool Despawn(GameObject& item);

    // Makes idle copies now, so that the first `count` spawns build nothing.
    void Prewarm(const Template& kind, GameObject& parent, int count);

    // The items that were spawned into a category and are still out, oldest first.
    std::vector<GameObject*> LiveItems(std::string_view category) const;

private:
    struct Stock
    {
        const Template* Kind;
        std::vector<Handle<GameObject>> Idle;
    };

    struct LiveItem
    {
        Handle<GameObject> Object;
        const Template* Kind;
        std::string Category;
    };

    std::vector<Handle<GameObject>>& IdleCopies(const Template& kind);

    std::vector<Stock> m_stocks;
    std::vector<LiveItem> m_live;
};
} // namespace Engine
