/*
 * Keeps one proxy for each collider added, with its present box and the centre it had before.
 * SettleContacts runs the chain: PlaceProxies moves the boxes on, Sweep returns the new meetings
 * sorted by time, and Deliver calls the hooks on both objects. Sweep has finished before the first
 * hook runs, so a hook may add or remove colliders. The pairs in m_touching pass from one sweep to
 * the next, which is how a lasting contact is told from a new one.
 */
#include "engine/Physics/Physics.h"

#include "engine/Scene/GameObject.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <optional>

namespace Engine
{
namespace
{
// The first fraction of the way from `from` to `to` that lies in the box of half size `reach` about the origin.
std::optional<float> FirstInside(Vec3 from, Vec3 to, Vec3 reach)
{
    // The point is inside while all three axes are within their limits at once, so their time
    // spans are intersected. Going from x = -3 to 1 with a limit of 1, low is 0.5 and high is 1:
    // it enters halfway.
    float enters = 0;
    float leaves = 1;
    for (const int axis : {2, 0, 1})
    {
        const float start = from[axis];
        const float end = to[axis];
        const float limit = reach[axis];
        if (std::min(start, end) > limit || std::max(start, end) < -limit)
            return std::nullopt;
        // At rest on this axis the point is within the limit by now, and the division below would
        // be by zero.
        if (start == end)
            continue;
        const float low = (-limit - start) / (end - start);
        const float high = (limit - start) / (end - start);
        enters = std::max(enters, std::min(low, high));
        leaves = std::min(leaves, std::max(low, high));
    }
    // On a slanting path the point can leave one axis's span before it enters another's, which is
    // a miss.
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

float DistanceToBox(Vec3 point, Vec3 halfSize)
{
    return glm::length(glm::max(glm::abs(point) - halfSize, Vec3(0)));
}

bool CanMeet(const BoxCollider& a, const BoxCollider& b)
{
    return (a.Meets & MaskOf(b.Object().Layer)) && (b.Meets & MaskOf(a.Object().Layer)) && &a.Object() != &b.Object();
}
} // namespace

Physics::Box Physics::BoxOf(const BoxCollider& collider)
{
    const Transform world = collider.Object().World();
    // A mirrored object has a negative scale, but a half size must not be: size 2 at scale -3
    // gives 3.
    return {world.Apply(collider.Center), glm::abs(collider.Size * world.Scale) * 0.5f};
}

std::uint64_t Physics::Add(BoxCollider& collider)
{
    // Ids only grow, so appending keeps the list in the order that the binary searches need.
    m_proxies.push_back({.Collider = &collider, .Id = m_nextId});
    return m_nextId++;
}

void Physics::Remove(std::uint64_t id)
{
    if (const auto proxy = std::ranges::lower_bound(m_proxies, id, {}, &Proxy::Id);
        proxy != m_proxies.end() && proxy->Id == id)
        m_proxies.erase(proxy);
}

BoxCollider* Physics::FindCollider(std::uint64_t id) const
{
    const auto proxy = std::ranges::lower_bound(m_proxies, id, {}, &Proxy::Id);
    return proxy != m_proxies.end() && proxy->Id == id ? proxy->Collider : nullptr;
}

void Physics::Teleport(const GameObject& root)
{
    // Now is where the next sweep starts, so the jump itself is not swept. Call this after the
    // object has been moved.
    for (Proxy& proxy : m_proxies)
        if (proxy.IsPlaced && proxy.Collider->Object().IsWithin(root))
            proxy.Now = BoxOf(*proxy.Collider);
}

void Physics::PlaceProxies()
{
    for (Proxy& proxy : m_proxies)
    {
        const Box now = BoxOf(*proxy.Collider);
        proxy.PreviousCenter = proxy.IsPlaced ? proxy.Now.Center : now.Center;
        proxy.Now = now;
        // The body is looked up at the first placement only. A RigidBody added later counts once
        // the collider has a new proxy.
        if (!std::exchange(proxy.IsPlaced, true))
            proxy.HasBody = proxy.Collider->Object().Find<RigidBody>() != nullptr;
    }
}

std::vector<Physics::Meeting> Physics::Sweep()
{
    const std::vector<Pair> wereTouching = std::exchange(m_touching, {});
    std::vector<Meeting> meetings;
    for (const Proxy& body : m_proxies)
    {
        if (!body.HasBody)
            continue;
        for (const Proxy& other : m_proxies)
        {
            // Of two bodies only the one with the lower id reports the pair. This also keeps a
            // body from meeting itself.
            if ((other.HasBody && other.Id <= body.Id) || !CanMeet(*body.Collider, *other.Collider))
                continue;
            const Vec3 reach = body.Now.HalfSize + other.Now.HalfSize;
            const Vec3 offset = other.Now.Center - body.Now.Center;
            // Both may have moved, so the other's path is taken as seen from the body, against a
            // box of their summed half sizes.
            const auto fraction = FirstInside(other.PreviousCenter - body.PreviousCenter, offset, reach);
            if (!fraction)
                continue;
            const Pair pair{body.Id, other.Id};
            if (!std::ranges::binary_search(wereTouching, pair))
                meetings.push_back({pair, *fraction});
            // A path of no length makes this a plain overlap test at the end of the move. A pair
            // that met and parted on the way gets a meeting but is not kept as touching.
            if (FirstInside(offset, offset, reach))
                m_touching.push_back(pair);
        }
    }
    std::ranges::stable_sort(meetings, {}, &Meeting::Fraction);
    return meetings;
}

void Physics::Deliver(Pair pair, void (Component::*hook)(const Contact&))
{
    // An earlier contact of the same move may have switched either of them off.
    const Handle<BoxCollider> first = FindCollider(pair.First);
    const Handle<BoxCollider> second = FindCollider(pair.Second);
    const auto tell = [&](const Handle<BoxCollider>& own, const Handle<BoxCollider>& other) {
        // A hook may add components or end either collider, so the count and both handles are read
        // again on each round.
        for (std::size_t i = 0; own && other && i < own->Object().Components().size(); ++i)
            if (Component& component = *own->Object().Components()[i]; component.IsActiveAndEnabled())
                (component.*hook)(Contact{*other});
    };
    tell(first, second);
    tell(second, first);
}

void Physics::SettleContacts()
{
    PlaceProxies();
    for (const Meeting& meeting : Sweep())
        Deliver(meeting.Colliders, &Component::OnTriggerEnter);
}

void Physics::Step()
{
    SettleContacts();
    // A hook that calls SettleContacts replaces m_touching, hence the copy. Pairs that met in this
    // very step are in it too.
    for (const Pair pair : std::vector(m_touching))
        Deliver(pair, &Component::OnTriggerStay);
}

bool Physics::OverlapsCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers) const
{
    return std::ranges::any_of(m_proxies, [&](const Proxy& proxy) {
        if (!(layers & MaskOf(proxy.Collider->Object().Layer)))
            return false;

        // The distance to a box is convex along a line, so its least value is found by cutting off thirds.
        const Box box = BoxOf(*proxy.Collider);
        Vec3 low = from - box.Center;
        Vec3 high = to - box.Center;
        // Each round keeps two thirds of the segment, so 32 rounds leave about two millionths of
        // its length.
        for (int i = 0; i < 32; ++i)
        {
            const Vec3 third = (high - low) / 3.0f;
            if (DistanceToBox(low + third, box.HalfSize) < DistanceToBox(high - third, box.HalfSize))
                high -= third;
            else
                low += third;
        }
        return DistanceToBox(low, box.HalfSize) <= radius;
    });
}
} // namespace Engine
