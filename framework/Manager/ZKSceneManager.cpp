/*
 * Moves the game between scenes in two ways. LoadScene leaves the target and the loading action in
 * members for the loading scene to read, or opens the scene directly. LoadSceneAsync loads in the
 * background, and a routine holds the scene back until it may appear. From Start on, every change
 * of the active scene is reported to analytics and its index kept.
 */
#include "framework/Manager/ZKSceneManager.h"

#include "engine/Core/Time.h"
#include "framework/Analytics/TrackingManager.h"

namespace Zendrik
{
void ZKSceneManager::LoadScene(int sceneIndex, Action loadingAction, bool loadAsync)
{
    // Read before Open, while the scene being left is still the active one.
    m_lastScene = CurrentScene();
    m_loadingAction = std::move(loadingAction);
    if (loadAsync)
        NewTargetScene = sceneIndex;
    Use<Scenes>().Open(loadAsync ? SceneID::LoadingScene : sceneIndex);
}

void ZKSceneManager::LoadSceneAsync(std::string_view targetScene, float minTimeLoading)
{
    // A name without a definition is ignored, and the present scene stays.
    if (const SceneDefinition* scene = SceneDefinition::Find(targetScene))
        StartRoutine(ActivateWhenReady(Use<Scenes>().OpenInBackground(scene->BuildIndex), minTimeLoading));
}

Task ZKSceneManager::ActivateWhenReady(std::shared_ptr<SceneLoad> load, float minTimeLoading)
{
    // Held back before the first wait, or the scene could take over as soon as it is loaded.
    load->AllowActivation = false;
    // Both conditions must be met: a scene ready after 1 second with a minimum of 2 still waits
    // for the second one.
    for (float waited = 0; load->Progress < SceneLoad::READY || waited < minTimeLoading; waited += Time::Delta())
        co_await NextFrame();
    load->AllowActivation = true;
}

int ZKSceneManager::CurrentScene() const
{
    return Use<Scenes>().ActiveIndex();
}

std::optional<std::string> ZKSceneManager::GetSceneName(int buildIndex)
{
    const SceneDefinition* scene = SceneDefinition::Find(buildIndex);
    return scene ? std::optional(scene->Name) : std::nullopt;
}

void ZKSceneManager::Start()
{
    Use<Scenes>().ActiveSceneChanged.Add(*this, [this](const SceneDefinition& next) { OnSceneChanged(next); });
}

void ZKSceneManager::OnSceneChanged(const SceneDefinition& next)
{
    TrackingManager::Instance().SetCurrentScreen(next.Name);
    CurrentSceneSave = next.BuildIndex;
}
} // namespace Zendrik
