#include "engine/Scene/Scenes.h"

namespace Engine
{
namespace
{
// Made on first use, since scenes register themselves during static initialisation.
std::vector<const SceneDefinition*>& Definitions()
{
    static std::vector<const SceneDefinition*> definitions;
    return definitions;
}

// The newest definition holds, so that a test can stand a scene of its own in for one of the game's.
const SceneDefinition* FindDefinition(auto field, auto value)
{
    const auto found = std::ranges::find(Definitions().rbegin(), Definitions().rend(), value, field);
    return found == Definitions().rend() ? nullptr : *found;
}
} // namespace

SceneDefinition::SceneDefinition(int buildIndex, std::string name, std::function<void(GameObject&)> build)
    : BuildIndex(buildIndex), Name(std::move(name)), Build(std::move(build))
{
    Definitions().push_back(this);
}

SceneDefinition::~SceneDefinition()
{
    std::erase(Definitions(), this);
}

const SceneDefinition* SceneDefinition::Find(int buildIndex)
{
    return FindDefinition(&SceneDefinition::BuildIndex, buildIndex);
}

const SceneDefinition* SceneDefinition::Find(std::string_view name)
{
    return FindDefinition(&SceneDefinition::Name, name);
}

Scenes::Scenes()
    : m_persistentRoot(std::make_unique<GameObject>("Persistent")), m_root(std::make_unique<GameObject>(""))
{
}

void Scenes::Open(int buildIndex)
{
    OpenInBackground(buildIndex)->Progress = SceneLoad::READY;
}

std::shared_ptr<SceneLoad> Scenes::OpenInBackground(int buildIndex)
{
    m_request = {SceneDefinition::Find(buildIndex), std::make_shared<SceneLoad>()};
    ENGINE_ASSERT(m_request->Scene);
    return m_request->Load;
}

void Scenes::AdvanceRequest()
{
    if (!m_request)
        return;

    // A scene is code and builds within a step, so the progress only paces the hand-over.
    SceneLoad& load = *m_request->Load;
    const float pace = BackgroundPriority == LoadingPriority::Normal ? 0.3f : 0.1f;
    load.Progress = std::min(load.Progress + pace, SceneLoad::READY);
    if (load.Progress < SceneLoad::READY || !load.AllowActivation)
        return;

    load.Progress = 1;
    load.IsDone = true;
    Activate(*std::exchange(m_request, std::nullopt)->Scene);
}

void Scenes::Activate(const SceneDefinition& scene)
{
    // The new root stands first, so that a manager which the old scene's last hooks call for has somewhere to wake.
    std::exchange(m_root, std::make_unique<GameObject>(scene.Name))->Dismantle();
    m_activeIndex = scene.BuildIndex;

    // Held one level down, for the same reason.
    m_root->BuildChild(scene.Name, scene.Build);
    ActiveSceneChanged(scene);
    SceneLoaded(scene);
}

void Scenes::DestroyDoomed()
{
    while (!m_doomed.empty())
        for (const Handle<GameObject>& doomed : std::exchange(m_doomed, {}))
            if (doomed)
                doomed->DestroyImmediately();
}

void Scenes::CloseAll()
{
    // Last hooks may call for a manager, which then has to be closed in its turn.
    while (!m_root->Children().empty() || !m_persistentRoot->Children().empty())
    {
        const auto scene = std::exchange(m_root, std::make_unique<GameObject>(""));
        scene->Dismantle();
        std::exchange(m_persistentRoot, std::make_unique<GameObject>(""))->Dismantle();
    }
}
} // namespace Engine
