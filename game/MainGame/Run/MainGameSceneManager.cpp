/*
 * Runs the play scene from loading to the way out. Start loads the level and, if that works, warms
 * up what hangs on the road; a chart that fails leads to a notice and then home. While enabled,
 * the manager listens for the game-over event, and the referee's CanContinue then picks the
 * continue popup or the result scene. Apart from that path stand a short wait for a rewarded ad
 * and the checks for the first gift and the rating.
 */
#include "game/MainGame/Run/MainGameSceneManager.h"

#include "engine/Core/Device.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Storage/Preferences.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Manager/ZKSceneManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIPopUpManager.h"
#include "game/MainGame/Hud/UIPopUpContinue.h"
#include "game/MainGame/Level/LevelLoader.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "game/Screens/DailyReward/DailyRewardController.h"
#include "game/Screens/PreGame/UIMenuHome.h"
#include "game/Screens/Shop/UI_PopUp_TakeCharacter.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float AD_WAIT_SECONDS = 2;

// Models and pictures are made ready when they are first drawn, which must not be in the middle of a song.
void WarmUp(const GameObject& object)
{
    // All three levels are asked for, since one left out would be built at its first drawing; the
    // results are dropped because asking is enough.
    if (const auto* solid = object.Find<MeshRenderer>())
        for (const MeshDetail detail : {MeshDetail::Fine, MeshDetail::Medium, MeshDetail::Coarse})
            solid->Shape->At(detail);
    if (const auto* sprite = object.Find<SpriteRenderer>(); sprite && sprite->Picture)
        sprite->Picture->Preload();
    // Activity is not checked, so pooled pieces that are still hidden are warmed as well.
    for (const auto& child : object.Children())
        WarmUp(*child);
}
} // namespace

void MainGameSceneManager::OnEnable()
{
    RegisterListener(*this, TunefursEventID::QP_GameOver, &MainGameSceneManager::OnGameOver);
    GameManager::Instance().AddButtonBackAction({*this, &MainGameSceneManager::OnLevaveGame});
}

// Must name the same event and method as OnEnable, or the listener would stay registered.
void MainGameSceneManager::OnDisable()
{
    RemoveListener(*this, TunefursEventID::QP_GameOver, &MainGameSceneManager::OnGameOver);
}

void MainGameSceneManager::Start()
{
    AdsManager::Instance().HideBanner();
    // It is static and outlives the scene, so the last run's value would otherwise carry over.
    TF_GamePlay::SECOND_PER_TILE = 0.5f;
    m_uiMenuHome->Setup(DailyReward::DailyRewardController::Instance());
    if (!LoadLevel())
        return;
    // PoolContainer::Init stocks the pools under the road, so this has to follow the loading of a
    // level.
    WarmUp(m_gameController->poolContainer->Trans());
    if (!ProfileManager::Instance().IsTutorialSongCompleted())
        UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::UI_POPUP_TUT, PopUpAppearType::None,
                                               UIPopUpManager::APPEAR_TIME, Vec3(0), true, false, true);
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
    // Otherwise the next attempt could read the same damaged copy from the cache.
    SoundManager::Instance().DropCachedChart(*GameManager::Instance().CurrentSong);
    // Home plays the last song, which would fetch the damaged chart into the cache again.
    Use<Preferences>().DeleteKey(ZKPlayerPrefsDefine::LAST_SONG_ID);
    // The way home hangs on the notice's callback, so the scene is not left before the player can
    // read it.
    UIPopUpManager::Instance().CreateNotificationPopUp(
        "Oops!", "This song is damaged and cannot be played. Please try it again later.",
        Guarded(*this, [this] { OnLevaveGame(); }));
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
    UIPopUpManager::Instance()
        .CreatePopUp<UIPopUpContinue>(*uiPopUpContinue, PopUpAppearType::None, UIPopUpManager::APPEAR_TIME, Vec3(0),
                                      true, true, false)
        .Setup(*m_gameController);
}

void MainGameSceneManager::EndGame()
{
    SoundManager::Instance().StopSong();
    const int progress = TF_GamePlay::NumTileTaked;
    // Two notes of three give 200 / 3, reported as 67. The failure event in
    // PoolContainer::CheckMissed cuts the fraction off and divides by MaxPerfectNote, so the two
    // figures can differ.
    const int percent =
        RoundToInt(static_cast<float>(progress) * 100 / static_cast<float>(m_gameController->NoteCount));
    TrackingManager::Instance().LogSongEnd(*GameManager::Instance().CurrentSong, percent, progress);
    ZKSceneManager::Instance().LoadScene(SceneID::GameResult);
}

void MainGameSceneManager::OnLevaveGame()
{
    ZKSceneManager::Instance().LoadScene(SceneID::MenuHome);
}

// Ends as soon as an ad is ready, the connection is gone or AD_WAIT_SECONDS have passed. It does
// not say which, so the caller has to ask again for the ad. An ad that is ready at once costs no
// frame.
Task MainGameSceneManager::IEWaitAdsLoadedWithoutTip()
{
    const double until = Time::Now() + AD_WAIT_SECONDS;
    while (!AdsManager::Instance().HasVideoRewawrded() && Use<Device>().IsInternetReachable && Time::Now() < until)
        co_await NextFrame();
}

bool MainGameSceneManager::CheckShowTakeFirstGift() const
{
    const auto& profile = ProfileManager::Instance();
    return profile.IsTutorialSongCompleted() && !profile.IsFirstWinGameRewardCollected();
}

void MainGameSceneManager::ShowTakeFirstGift()
{
    // Set before the popup opens, so that leaving it unanswered does not make
    // CheckShowTakeFirstGift offer it again.
    ProfileManager::Instance().SetIsFirstWinGameRewardCollected(true);
    UIPopUpManager::Instance()
        .CreatePopUp<UI_PopUp_TakeCharacter>(GameDataFilePath::UI_POPUP_TAKECHARACTER)
        .TakeFirstGift(Guarded(*this, [this] { m_uiMenuHome->OnButtonShop(); }));
}

bool MainGameSceneManager::CheckShowRateUs() const
{
    return ProfileManager::Instance().CanShowPopupRate();
}
} // namespace Zendrik::Tunefurs
