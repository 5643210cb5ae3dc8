#include "game/MainGame/Run/MainGameSceneManager.h"

#include "engine/Core/Device.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Manager/ZKSceneManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIPopUpManager.h"
#include "game/MainGame/Level/LevelLoader.h"
#include "game/MainGame/PopUp/UIPopUpContinue.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "game/Screens/DailyReward/DailyRewardController.h"
#include "game/Screens/Overlay/UIMenuHome.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float POPUP_SECONDS = 0.4f;
constexpr float AD_WAIT_SECONDS = 2;
} // namespace

void MainGameSceneManager::OnEnable()
{
    RegisterListener(*this, TunefursEventID::QP_GameOver, &MainGameSceneManager::OnGameOver);
    GameManager::Instance().AddButtonBackAction(Guarded(*this, [this] { OnLevaveGame(); }));
}

void MainGameSceneManager::OnDisable()
{
    RemoveListener(*this, TunefursEventID::QP_GameOver, &MainGameSceneManager::OnGameOver);
}

void MainGameSceneManager::Start()
{
    AdsManager::Instance().HideBanner();
    TF_GamePlay::SECOND_PER_TILE = 0.5f;
    m_uiMenuHome->Setup(DailyRewardController::Instance());
    if (LoadLevel() && !ProfileManager::Instance().IsTutorialSongCompleted())
        UIPopUpManager::Instance().CreatePopUp("Prefabs/UI_PopUp_Tut");
}

bool MainGameSceneManager::LoadLevel()
{
    const Result<> level = m_levelLoader->LoadLevel();
    if (!level)
        RefuseSong(level.Error());
    return static_cast<bool>(level);
}

void MainGameSceneManager::RefuseSong(const std::string& reason)
{
    Log::Error("The chart cannot be played: " + reason);
}

void MainGameSceneManager::OnGameOver()
{
    if (m_gameController->CanContinue())
        CreatePopUpContinue();
    else
        EndGame();
}

void MainGameSceneManager::CreatePopUpContinue()
{
}

void MainGameSceneManager::EndGame()
{
    SoundManager::Instance().StopSong();
    const int progress = TF_GamePlay::NumTileTaked;
    const int percent = RoundToInt(static_cast<float>(progress) * 100 / static_cast<float>(m_gameController->NoteCount));
    TrackingManager::Instance().LogSongEnd(*GameManager::Instance().CurrentSong, percent, progress);
    ZKSceneManager::Instance().LoadScene(SceneID::GameResult, {}, true);
}

void MainGameSceneManager::OnLevaveGame()
{
    ZKSceneManager::Instance().LoadScene(SceneID::MenuHome, {}, true);
}

Task MainGameSceneManager::IEWaitAdsLoadedWithoutTip()
{
    const double until = Time::Now() + AD_WAIT_SECONDS;
    while (!AdsManager::Instance().IsRewardedVideoReady() && Use<Device>().IsInternetReachable && Time::Now() < until)
        co_await NextFrame();
}

bool MainGameSceneManager::CheckShowTakeFirstGift() const
{
}

void MainGameSceneManager::ShowTakeFirstGift()
{
}

bool MainGameSceneManager::CheckShowRateUs() const
{
    return ProfileManager::Instance().CanShowPopupRate();
}
} // namespace Zendrik::Tunefurs
