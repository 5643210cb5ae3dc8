// A node of the scene tree. It owns its children and its components.
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine
{
class GameObject final : public Tracked
{
public:
    explicit GameObject(std::string name);
    ~GameObject();

    std::string Name;
    std::string Tag;
    int Layer = 0; // 0 to 31
    Transform Local;

    Transform World() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    void SetWorldRotation(Quat rotation);

    // Null only for the root of a scene and the root of the objects that outlive scenes.
    GameObject* Parent() const { return m_parent; }
    std::span<const std::unique_ptr<GameObject>> Children() const { return m_children; }
    GameObject& AddChild(std::string name, Vec3 localPosition = Vec3(0));
    bool IsWithin(const GameObject& ancestor) const;

    // Becomes the last child of `parent`, and keeps its local transform.
    void SetParent(GameObject& parent);
    void SetAsLastSibling() { SetParent(*m_parent); }
    void KeepAcrossScenes();

    void SetActive(bool active);
    bool IsActiveSelf() const { return m_isActiveSelf; }
    bool IsActive() const { return m_isActive; } // it, and everything above it

    // On an active object, Awake and OnEnable have run when this returns.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments)
    {
        T* component = new T(std::forward<Arguments>(arguments)...);
        Adopt(component, Component::StepHooksOf<T>());
        return *component;
    }

    // The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* Find() const
    {
        for (const auto& component : m_components)
        {
            // A final component has no heirs, so it is told by its type alone, which is cheaper than a cast: the road's
            // things are looked through many times a frame.
            if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
            {
                if (const Component& held = *component; typeid(held) == typeid(T))
                    return static_cast<T*>(component.get());
            }
            else if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    template <class T>
    T& Get() const
    {
        T* found = Find<T>();
        ENGINE_ASSERT(found);
        return *found;
    }

    // Here or above.
    template <class T>
    T* FindInParents() const
    {
        T* found = Find<T>();
        return found || !m_parent ? found : m_parent->FindInParents<T>();
    }

    // Appends every T on the active objects here and below, in tree order.
    template <class T>
    void CollectActive(std::vector<T*>& found) const
    {
        if (!m_isActive)
            return;
        for (const auto& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        for (const auto& child : m_children)
            child->CollectActive(found);
    }

    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    // Takes effect at the end of the step.
    void Destroy();

    // Only where no hook or routine of this object, or of one below it, is running.
    void DestroyImmediately();

    // Runs `build` on a new child, whose components wake only when it has returned.
    template <class Builder>
    GameObject& BuildChild(std::string name, Builder&& build)
    {
        GameObject& child = AddChild(std::move(name));
        child.SetHeld(true);
        build(child);
        child.SetHeld(false);
        return child;
    }

private:
    friend class Scenes;

    void Adopt(Component* component, Component::StepHooks hooks);
    void SetHeld(bool held);
    void RefreshActive();
    void MarkActive(std::vector<Handle<Component>>& changed);
    void RunDestroyHooks();
    void Dismantle();
    std::unique_ptr<GameObject> Detach();

    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_isActiveSelf = true;
    bool m_isActive = true;
    bool m_isHeld = false; // inactive whatever it is set to: being built, or being destroyed
};
} // namespace Engine
