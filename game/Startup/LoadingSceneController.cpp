/*
 * Takes the player through two phases on one bar: first the pending loading action, then the
 * background load of the target scene. Start launches both the action and the routine
 * LoadSceneAsync, which checks m_isLoadingDone once a frame. The song events set that flag, while
 * Update eases the bar towards the progress of the current phase. With m_isWaitLoadingAction set,
 * a failure leaves the routine waiting, and the player goes on by a button.
 */
#include "game/Startup/LoadingSceneController.h"

#include "engine/Core/Time.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ZKSceneManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Storage/StorageManager.h"

#include <algorithm>

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float FIRST_LOADING_EXTRA_TIME = 2;
constexpr float BAR_SPEED = 3; // of the remaining distance, in a second
} // namespace

void LoadingSceneController::Start()
{
    // The flag is still false for the first loading scene, which counts from -2 and so lasts at
    // least 2.5 seconds. Later ones count from 0 and need 0.5.
    m_timeLoading = std::exchange(m_isFirstTimeLoading, true) ? 0 : -FIRST_LOADING_EXTRA_TIME;
    Use<Scenes>().BackgroundPriority = LoadingPriority::Normal;

    if (const Action action = ZKSceneManager::Instance().LoadingAction())
    {
        // The listeners come before action(), so that a result raised during the call is not
        // missed.
        RegisterListener(*this, ZKEventID::LoadSongFailed, &LoadingSceneController::LoadingFailed);
        RegisterListener(*this, ZKEventID::LoadSongSuccess, &LoadingSceneController::LoadingSuccess);
        m_isShowDownloadPercent = true;
        action();
    }
    else
        m_isLoadingDone = true;
    StartRoutine(LoadSceneAsync());
}

void LoadingSceneController::OnDisable()
{
    RemoveListener(*this, ZKEventID::LoadSongFailed, &LoadingSceneController::LoadingFailed);
    RemoveListener(*this, ZKEventID::LoadSongSuccess, &LoadingSceneController::LoadingSuccess);
}

Task LoadingSceneController::LoadSceneAsync()
{
    const auto isWaiting = [this] { return m_isWaitLoadingAction && !m_isLoadingDone; };
    while (isWaiting())
        co_await NextFrame();

    m_isShowDownloadPercent = false;
    // The bar starts again from zero, now for the scene instead of the download.
    m_displayedPercent = 0;
    const std::shared_ptr<SceneLoad> load = Use<Scenes>().OpenInBackground(ZKSceneManager::Instance().NewTargetScene);
    // Holds the scene back at READY until the minimum time is over as well.
    load->AllowActivation = false;
    do
    {
        co_await NextFrame();
        m_timeLoading += Time::Delta();
        m_loadingScenePercent = std::clamp(load->Progress / SceneLoad::READY, 0.0f, 1.0f);
    } while (load->Progress < SceneLoad::READY || m_timeLoading < MIN_TIME_LOADING || isWaiting());

    Use<Scenes>().BackgroundPriority = LoadingPriority::Low;
    load->AllowActivation = true;
}

void LoadingSceneController::Update()
{
    const float target =
        m_isShowDownloadPercent ? SoundManager::Instance().CurrentDownloadProcess : m_loadingScenePercent;
    // Closes 3 * delta of the gap: with frames of 0.1 seconds and a target of 1, the bar goes 0,
    // 0.3, 0.51. The clamp stops a frame longer than a third of a second from overshooting.
    m_displayedPercent += (target - m_displayedPercent) * std::clamp(BAR_SPEED * Time::Delta(), 0.0f, 1.0f);
    SetupPercent(m_displayedPercent);
    m_btnCancelDownload->SetActive(IsDownloading());
}

bool LoadingSceneController::IsDownloading() const
{
    const SongRef& song = GameManager::Instance().CurrentSong;
    return m_isShowDownloadPercent && song && SoundManager::Instance().IsDownloadSong(song->ID);
}

void LoadingSceneController::SetupPercent(float percent)
{
    m_slider->Value = percent;
}

void LoadingSceneController::LoadingSuccess()
{
    m_isLoadingDone = true;
}

void LoadingSceneController::LoadingFailed()
{
    Use<Scenes>().BackgroundPriority = LoadingPriority::Low;
    // Keeps isWaiting() true, so that the target does not open behind the failure message.
    m_isLoadingDone = false;
    m_objLoading->SetActive(false);
    m_objLoadingFailed->SetActive(true);
}

void LoadingSceneController::OnButtonReload()
{
    SoundManager::Instance().PlayButtonSound();
    Use<Scenes>().Open(SceneID::LoadingScene);
}

void LoadingSceneController::OnButtonBack()
{
    SoundManager::Instance().PlayButtonSound();
    ZKSceneManager::Instance().LoadScene(SceneID::MenuHome);
}

void LoadingSceneController::OnButtonCancelDownload()
{
    SoundManager::Instance().PlayButtonSound();
    StorageManager::Instance().CancelDownloadFile();
}
} // namespace Zendrik::Tunefurs
