// Finds the contacts between trigger colliders. Each collider is swept from where it was to where it is, and the
// meetings are delivered in the order in which they happened, so nothing is passed unseen at any speed. A service.
#pragma once

#include "engine/Physics/Collider.h"

#include <vector>

namespace Engine
{
class Physics
{
public:
    // Delivers the meetings of every move so far. The step does it too; call it to have them before going on.
    void SettleContacts();

    // The colliders on and under `root` were put where they are: they have touched nothing on the way.
    void Teleport(const GameObject& root);

    bool OverlapsCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers) const;

    // For the Application alone: settles the contacts and reports those that last.
    void Step();

private:
    friend class BoxCollider;

    struct Box
    {
        Vec3 Center;
        Vec3 HalfSize;
    };

    struct Proxy
    {
        BoxCollider* Collider;
        std::uint64_t Id; // new each time the collider is enabled
        bool HasBody;
        bool IsPlaced; // false until there is a place to sweep from
        Vec3 PreviousCenter;
        Box Now;
    };

    struct Pair
    {
        std::uint64_t First;
        std::uint64_t Second;
        friend auto operator<=>(const Pair&, const Pair&) = default;
    };

    struct Meeting
    {
        Pair Colliders;
        float Fraction; // of the move
    };

    static Box BoxOf(const BoxCollider& collider);
    std::uint64_t Add(BoxCollider& collider); // the proxy's id
    void Remove(std::uint64_t id);
    BoxCollider* FindCollider(std::uint64_t id) const;
    void PlaceProxies();
    std::vector<Meeting> Sweep();
    void Deliver(Pair pair, void (Component::*hook)(const Contact&));

    std::vector<Proxy> m_proxies; // by ascending id
    std::vector<Pair> m_touching; // in ascending order, as the sweep finds them
    std::uint64_t m_nextId = 1;
};
} // namespace Engine
