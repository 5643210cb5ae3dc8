// Runs the loading action and shows its progress, then loads the target scene and opens it.
#pragma once

#include "engine/Core/ClassWide.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Slider.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
class LoadingSceneController final : public Component
{
public:
    static constexpr float MIN_TIME_LOADING = 0.5f; // seconds from the start of the target's load

    Handle<GameObject> m_objLoading;
    Handle<GameObject> m_objLoadingFailed;
    Handle<GameObject> m_btnCancelDownload; // shown while the song is being downloaded
    Handle<Slider> m_slider;
    bool m_isWaitLoadingAction = true;

    void OnButtonReload();
    void OnButtonBack();
    void OnButtonCancelDownload();
    void SetupPercent(float percent);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Task LoadSceneAsync();
    void LoadingSuccess();
    void LoadingFailed();
    bool IsDownloading() const;

    static inline bool& m_isFirstTimeLoading = ClassWide(false); // set once the first loading scene has begun

    float m_timeLoading = 0;
    bool m_isLoadingDone = false;
    bool m_isShowDownloadPercent = false;
    float m_loadingScenePercent = 0;
    float m_displayedPercent = 0;
};
} // namespace Zendrik::Tunefurs
