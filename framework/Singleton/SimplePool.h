// A small pool of components, kept by the template that made them. It is a field of its owner.
#pragma once

#include "engine/Core/Log.h"
#include "engine/Core/Services.h"
#include "engine/Core/TypeName.h"
#include "engine/Scene/Scenes.h"
#include "engine/Scene/Template.h"
#include "framework/Namespace.h"

#include <map>

namespace Zendrik
{
template <class T>
class SimplePool
{
public:
    static constexpr std::string_view poolType = TypeName<T>();

    // The parent of new and idle items. Without one they stand at the top of the scene.
    void SetTransform(GameObject& parent) { m_state->_transform = parent; }

    // The item that was returned last, or a new one; active either way.
    T& Get(const Template& kind)
    {
        auto& idle = m_state->_pools[&kind];
        std::erase(idle, Handle<T>());
        T* item = nullptr;
        if (idle.empty())
        {
            item = &kind.Instantiate(m_state->Parent()).template Get<T>();
            m_state->_idMapping[item->Life()] = &kind;
        }
        else
        {
            item = idle.back().Get();
            idle.pop_back();
        }
        item->Object().SetActive(true);
        return *item;
    }

    void ReturnToPool(T& item) { m_state->Return(item); }

    // After seconds of game time, or after frames. Nothing happens if the item or the pool is destroyed first.
    void ReturnToPoolWithDelayAsync(T& item, float delay)
    {
        item.StartTask(ReturnAfter(Seconds(std::trunc(delay * 1000) / 1000.0), m_state, item));
    }
    void ReturnToPoolWithDelayAsync(T& item, int delayFrames)
    {
        item.StartTask(ReturnAfter(Frames(delayFrames), m_state, item));
    }

    // Leaves at least `size` idle items of the template.
    void PrepparePool(const Template& kind, int size)
    {
        std::vector<T*> items;
        for (int i = 0; i < size; ++i)
            items.push_back(&Get(kind));
        for (T* item : items)
            ReturnToPool(*item);
    }

    // Destroys the idle items at once and forgets those in use.
    void DestroyAll()
    {
        for (const auto& [kind, idle] : std::exchange(m_state->_pools, {}))
            for (const Handle<T>& item : idle)
                if (item)
                    item->Object().DestroyImmediately();
        m_state->_idMapping.clear();
    }

private:
    struct State
    {
        GameObject& Parent() const { return _transform ? *_transform : Use<Scenes>().Root(); }

        void Return(T& item)
        {
            item.Object().SetActive(false);
            item.Object().SetParent(Parent());
            const auto origin = _idMapping.find(item.Life());
            if (origin == _idMapping.end())
                return Log::Warning("Item is not from this pool.");
            auto& idle = _pools[origin->second];
            if (std::ranges::count(idle, Handle<T>(item)) > 0)
                return Log::Warning("Item is already in the pool.");
            idle.push_back(item);
        }

        Handle<GameObject> _transform;
        std::map<const Template*, std::vector<Handle<T>>> _pools;
        std::map<Lifetime, const Template*> _idMapping;
    };

    static Task ReturnAfter(Wait delay, std::weak_ptr<State> pool, T& item)
    {
        co_await delay;
        if (const auto state = pool.lock())
            state->Return(item);
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};
} // namespace Zendrik
