// The way from one scene to another: through the loading scene, which runs the loading action first.
#pragma once

#include "framework/Manager/SceneID.h"
#include "framework/Singleton/SingletonMono.h"

namespace Zendrik
{
class ZKSceneManager final : public SingletonMono<ZKSceneManager>
{
public:
    // Without `loadAsync` the scene is opened directly.
    void LoadScene(int sceneIndex, Action loadingAction = {}, bool loadAsync = true);

    // Opens the named scene in the background, and no sooner than after `minTimeLoading` seconds.
    void LoadSceneAsync(std::string_view targetScene, float minTimeLoading);

    int CurrentScene() const;
    const Action& LoadingAction() const { return m_loadingAction; }
    static std::optional<std::string> GetSceneName(int buildIndex);

    std::string CurrentSceneName;
    int CurrentSceneSave = 0; // the scene that became active last
    int NewTargetScene = 0;   // the scene that the loading scene opens

private:
    void Start() override;
    void OnSceneChanged(const SceneDefinition& next);
    Task ActivateWhenReady(std::shared_ptr<SceneLoad> load, float minTimeLoading);

    int m_lastScene = 0;
    Action m_loadingAction;
};
} // namespace Zendrik
