// The open scene, the objects that outlive it, and the way from one scene to the next. A service.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/Scene/GameObject.h"

#include <optional>

namespace Engine
{
// At namespace scope, beside the scene's builder: const SceneDefinition HOME(2, "MenuHome", BuildHomeScene);
struct SceneDefinition
{
    SceneDefinition(int buildIndex, std::string name, std::function<void(GameObject& scene)> build);
    SceneDefinition(const SceneDefinition&) = delete;
    ~SceneDefinition();

    static const SceneDefinition* Find(int buildIndex);
    static const SceneDefinition* Find(std::string_view name);

    int BuildIndex;
    std::string Name;
    std::function<void(GameObject&)> Build;
};

// A scene on its way in the background.
struct SceneLoad
{
    static constexpr float READY = 0.9f;

    float Progress = 0; // stops at READY until the scene is activated
    bool AllowActivation = true;
    bool IsDone = false;
};

enum class LoadingPriority
{
    Low,
    Normal
};

class Scenes
{
public:
    Scenes();

    // Replaces the open scene at the start of the next step. A later request replaces an earlier one.
    void Open(int buildIndex);
    std::shared_ptr<SceneLoad> OpenInBackground(int buildIndex);

    // -1 and an empty name before the first scene.
    int ActiveIndex() const { return m_activeIndex; }
    const std::string& ActiveName() const { return m_root->Name; }

    GameObject& Root() const { return *m_root; }
    GameObject& PersistentRoot() const { return *m_persistentRoot; }

    // Every T on an active object, those that outlive scenes first. It walks the whole tree.
    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> found;
        m_persistentRoot->CollectActive(found);
        m_root->CollectActive(found);
        return found;
    }

    template <class T>
    T* Find() const
    {
        const std::vector<T*> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    // How fast a background load makes progress.
    LoadingPriority BackgroundPriority = LoadingPriority::Normal;

    // Raised in this order, after the new scene's creation and enable hooks and before its Start.
    Signal<const SceneDefinition&> ActiveSceneChanged;
    Signal<const SceneDefinition&> SceneLoaded;

private:
    friend class Application;
    friend class GameObject;

    struct Request
    {
        const SceneDefinition* Scene;
        std::shared_ptr<SceneLoad> Load;
    };

    void AdvanceRequest();
    void Activate(const SceneDefinition& scene);
    void DestroyDoomed();
    void CloseAll();

    std::unique_ptr<GameObject> m_persistentRoot;
    std::unique_ptr<GameObject> m_root;
    int m_activeIndex = -1;
    std::optional<Request> m_request;
    std::vector<Handle<GameObject>> m_doomed;
};
} // namespace Engine
