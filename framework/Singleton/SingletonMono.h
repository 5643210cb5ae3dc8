// Bases of the managers of which there is one, reached through Instance().
#pragma once

#include "engine/Core/ClassWide.h"
#include "engine/Core/Services.h"
#include "engine/Core/TypeName.h"
#include "engine/Scene/Scenes.h"

// One for each scene: the newest to wake is the instance, and it goes with its scene.
template <class T>
class SimpleSingletonMono : public Engine::Component
{
public:
    // The recorded instance, else the first in the loaded scenes, else a new one on an object named after the type.
    static T& Instance()
    {
        if (!m_instance)
            FindOrCreate();
        return *m_instance;
    }

    // Null rather than a new one.
    static T* ExistingInstance() { return m_instance.Get(); }

protected:
    void Awake() override { m_instance = static_cast<T&>(*this); }

private:
    static void FindOrCreate()
    {
        auto& scenes = Engine::Use<Engine::Scenes>();
        for (T* found : scenes.FindAll<T>())
        {
            if (m_instance)
                found->Object().Destroy();
            else
                m_instance = found;
        }
        if (!m_instance)
            m_instance = scenes.Root().AddChild(std::string(Engine::TypeName<T>())).template Add<T>();
    }

    static inline Engine::Handle<T>& m_instance = Engine::ClassWide<Engine::Handle<T>>();
};

// One for the whole launch: it outlives scenes, and a second one destroys its own object.
template <class T>
class SingletonMono : public SimpleSingletonMono<T>
{
protected:
    void Awake() override
    {
        if (const T* existing = this->ExistingInstance(); existing && existing != this)
            return this->Object().Destroy();
        SimpleSingletonMono<T>::Awake();
        this->Object().KeepAcrossScenes();
        InitSingleton();
    }

    virtual void InitSingleton() {}
};
