/*
 * Lends out copies and takes them back, moving each between the idle stock of its template and the
 * live list. Spawn has Prewarm build one when none is idle, and Despawn hides it and stocks it
 * again. The pool holds only handles, so entries for copies that died elsewhere are dropped when
 * the lists are next used.
 */
#include "engine/Scene/ObjectPool.h"

#include "engine/Tween/Tween.h"

namespace Engine
{
std::vector<Handle<GameObject>>& ObjectPool::IdleCopies(const Template& kind)
{
    const auto found = std::ranges::find(m_stocks, &kind, &Stock::Kind);
    auto& idle = (found != m_stocks.end() ? *found : m_stocks.emplace_back(&kind)).Idle;
    std::erase(idle, Handle<GameObject>());
    return idle;
}

void ObjectPool::Prewarm(const Template& kind, GameObject& parent, int count)
{
    while (std::ssize(IdleCopies(kind)) < count)
    {
        // Built under a hidden holder, so that no hook runs before the first spawn.
        GameObject& holder = parent.AddChild("");
        holder.SetActive(false);
        GameObject& copy = kind.Instantiate(holder);
        // Hidden in its own right before it leaves the hidden holder, or an active parent would
        // wake it.
        copy.SetActive(false);
        copy.SetParent(parent);
        holder.DestroyImmediately();
        IdleCopies(kind).emplace_back(copy);
    }
}

GameObject& ObjectPool::Spawn(const Template& kind, GameObject& parent, Vec3 localPosition, std::string_view category)
{
    Prewarm(kind, parent, 1);
    auto& idle = IdleCopies(kind);
    GameObject& item = *idle.back();
    idle.pop_back();

    std::erase_if(m_live, [](const LiveItem& live) { return !live.Object; });
    m_live.push_back({item, &kind, std::string(category)});
    if (item.Parent() != &parent)
        item.SetParent(parent);
    item.Local = {.Position = localPosition};
    // Comes last, so that enable hooks find the item placed and already listed as live.
    item.SetActive(true);
    return item;
}

bool ObjectPool::Despawn(GameObject& item)
{
    const auto live = std::ranges::find(m_live, Handle<GameObject>(item), &LiveItem::Object);
    if (live == m_live.end())
        return false;
    const Template& kind = *live->Kind;
    // Off the live list before the disable hooks run, so a nested Despawn returns false and the
    // item is not stocked twice.
    m_live.erase(live);
    KillTweens(item);
    item.SetActive(false);
    IdleCopies(kind).emplace_back(item);
    return true;
}

std::vector<GameObject*> ObjectPool::LiveItems(std::string_view category) const
{
    std::vector<GameObject*> items;
    for (const LiveItem& live : m_live)
        if (live.Object && live.Category == category)
            items.push_back(live.Object.Get());
    return items;
}
} // namespace Engine
