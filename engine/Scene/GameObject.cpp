/*
 * Keeps a tree in which a parent owns its children and activity flows downwards. Showing, holding
 * or moving an object ends in RefreshActive, which first updates the flags of the subtree and then
 * refreshes the components touched. Destruction is either queued with the scenes or done at once,
 * and it holds the tree inactive before the destroy hooks run.
 */
#include "engine/Scene/GameObject.h"

#include "engine/Core/Services.h"
#include "engine/Scene/Scenes.h"

#include <glm/ext/quaternion_common.hpp>

namespace Engine
{
GameObject::GameObject(std::string name) : Name(std::move(name)) {}

GameObject::~GameObject() = default;

Transform GameObject::World() const
{
    return m_parent ? m_parent->World() * Local : Local;
}

Vec3 GameObject::WorldPosition() const
{
    // Works outwards one parent at a time: a local x of 1 under an unturned parent at 10 with
    // scale 2 gives 10 + 2 * 1 = 12.
    Vec3 position = Local.Position;
    for (const GameObject* above = m_parent; above; above = above->m_parent)
        position = above->Local.Apply(position);
    return position;
}

void GameObject::SetWorldPosition(Vec3 position)
{
    Local.Position = m_parent ? m_parent->World().ApplyInverse(position) : position;
}

void GameObject::SetWorldRotation(Quat rotation)
{
    // The conjugate undoes the parent's turn only while that is a unit quaternion.
    Local.Rotation = m_parent ? glm::conjugate(m_parent->World().Rotation) * rotation : rotation;
}

GameObject& GameObject::AddChild(std::string name, Vec3 localPosition)
{
    GameObject& child = *m_children.emplace_back(std::make_unique<GameObject>(std::move(name)));
    child.m_parent = this;
    // Inherited, or components added under a hidden parent would wake.
    child.m_isActive = m_isActive;
    child.Local.Position = localPosition;
    return child;
}

bool GameObject::IsWithin(const GameObject& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

void GameObject::SetParent(GameObject& parent)
{
    // An object moved below itself would be cut off from the tree in a ring that owns itself.
    ENGINE_ASSERT(!parent.IsWithin(*this));
    std::unique_ptr<GameObject> self = Detach();
    parent.m_children.push_back(std::move(self));
    m_parent = &parent;
    RefreshActive();
}

void GameObject::KeepAcrossScenes()
{
    if (GameObject& root = Use<Scenes>().PersistentRoot(); !IsWithin(root))
        SetParent(root);
}

std::unique_ptr<GameObject> GameObject::Detach()
{
    auto& siblings = m_parent->m_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void GameObject::Adopt(Component* component, Component::StepHooks hooks)
{
    m_components.emplace_back(component);
    component->m_object = this;
    component->m_stepHooks = hooks;
    component->Refresh();
}

void GameObject::SetActive(bool active)
{
    m_isActiveSelf = active;
    RefreshActive();
}

void GameObject::SetHeld(bool held)
{
    m_isHeld = held;
    RefreshActive();
}

void GameObject::RefreshActive()
{
    // The whole tree changes before any hook runs, since hooks may rearrange it.
    std::vector<Handle<Component>> changed;
    MarkActive(changed);
    const auto orderOf = [](const Handle<Component>& component) { return component->ExecutionOrder(); };
    // The sort is stable, so components of equal order stay in tree order.
    if (!std::ranges::is_sorted(changed, {}, orderOf))
        std::ranges::stable_sort(changed, {}, orderOf);
    for (const Handle<Component>& component : changed)
        if (component)
            component->Refresh();
}

void GameObject::MarkActive(std::vector<Handle<Component>>& changed)
{
    const bool active = m_isActiveSelf && !m_isHeld && (!m_parent || m_parent->m_isActive);
    // No change here means none below, since a child depends on this flag and its own: showing a
    // child of a hidden parent runs no hook until the parent is shown.
    if (active == std::exchange(m_isActive, active))
        return;
    for (const auto& component : m_components)
        changed.emplace_back(*component);
    for (const auto& child : m_children)
        child->MarkActive(changed);
}

void GameObject::Destroy()
{
    Use<Scenes>().m_doomed.emplace_back(*this);
}

void GameObject::DestroyImmediately()
{
    Dismantle();
    // The owner that Detach returns is dropped here, which deletes this object, so nothing may
    // follow.
    Detach();
}

void GameObject::Dismantle()
{
    // Disable hooks run and routines stop throughout the tree before the first OnDestroy.
    SetHeld(true);
    RunDestroyHooks();
}

void GameObject::RunDestroyHooks()
{
    // By index: a hook may add to the tree.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        if (Component& component = *m_components[i]; std::exchange(component.m_isAwake, false))
            component.OnDestroy();
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->RunDestroyHooks();
}
} // namespace Engine
