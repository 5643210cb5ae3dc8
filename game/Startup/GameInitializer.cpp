/*
 * Runs the game's start as a single chain. Start sets up the managers at once and then begins a
 * routine that waits in turn for the ads SDK, the remote configuration and, except at the first
 * launch, an app-open ad. Each of these waits polls in short steps and gives up after a limit, so
 * a silent service delays the start but cannot stop it. The chain ends in the menu or in the
 * tutorial song. The last two waits add to the same m_timeWaiting.
 */
#include "game/Startup/GameInitializer.h"

#include "engine/Core/Math.h"
#include "engine/Storage/Preferences.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/FirebaseManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Manager/ZKSceneManager.h"
#include "framework/Sound/SoundManager.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float SETTLING_TIME = 0.3f;
constexpr int TUTORIAL_CAT = 0;
constexpr int NEW_TUTORIAL_CAT = 17;

// The configured one, unless the catalogue has dropped it.
SongRef FirstSong()
{
    // The catalogue must be loaded and hold at least one song, since front() has no meaning on an
    // empty list.
    const GameManager& game = GameManager::Instance();
    const SongRef configured = game.GetSongData(ZKGameConfig::Instance().FirstSongID);
    return configured ? configured : game.Music_GetListSong().front();
}
} // namespace

void GameInitializer::Start()
{
    GameManager& game = GameManager::Instance();
    game.InitializeBasic();
    // Decided before IEWaitRemoteConfig has run, so it rests on the configuration held at this
    // point, not on one that arrives during the wait.
    if (game.RemoteConfigData().VersionListSongSlowed != 0)
        game.InitializeGameMusicABTestSong();
    else
        game.InitializeGameMusic();

    ProfileManager& profile = ProfileManager::Instance();
    profile.Initialize();
    profile.TrackingAdsFirst7Day();
    profile.TrackingLevelFirst7Day();
    profile.SetCountShowDailyReward(AddClamped(profile.CountShowDailyReward(), 1));

    m_reporter->SetActive(ZKGameConfig::Instance().DebugConfig.IsReporter);
    // Comes last, because the routine relies on the managers initialized above.
    StartRoutine(IEWaitToStartGame());
}

Task GameInitializer::IEWaitToStartGame()
{
    co_await Seconds(SETTLING_TIME);
    co_await StartGame();
}

Task GameInitializer::StartGame()
{
    // Kept in a local because the preference is overwritten just below, while the answer is needed
    // again after the waits.
    const bool isFirstLaunch = Use<Preferences>().GetInt(ZKPlayerPrefsDefine::FIRST_TIME_JOIN_GAME, 0) == 0;
    if (isFirstLaunch)
    {
        Use<Preferences>().SetInt(ZKPlayerPrefsDefine::FIRST_TIME_JOIN_GAME, 1);
        TrackingManager::Instance().LogEvent(TrackingEventName::FIRST_GAME_OPEN);
    }
    Use<Scenes>().BackgroundPriority = LoadingPriority::Low;

    co_await IEWaitAdsSDKInitialize();
    co_await IEWaitRemoteConfig();
    // Two switches must be on for the ad: this one, and AppOpenEnableGameOpen inside the routine.
    if (!isFirstLaunch && GameManager::Instance().RemoteConfigData().AppOpenEnable)
        co_await IEShowAppOpenAds();
    co_await EndOfFrame();

    OpenFirstScene();
    TrackingManager::Instance().LogEventAccumulated(TrackingEventName::GAME_OPEN);
}

Task GameInitializer::IEWaitAdsSDKInitialize()
{
    // 5 / 0.2 makes 25 polls. Rounding matters, as a float quotient a hair under 25 would be cut
    // to 24. The count is separate from m_timeWaiting, so this wait takes nothing from the later
    // ones.
    int pollsLeft = RoundToInt(TIME_WAITING_ADS_SDK / TIME_STEP_WAITING);
    do
        co_await Seconds(TIME_STEP_WAITING);
    while (!AdsManager::Instance().IsInitSDKSuccess() && --pollsLeft > 0);
}

// Unlike the other waits it has no time limit: it ends only when the consent is completed.
Task GameInitializer::IEWaitConsentCheck()
{
    do
        co_await Seconds(TIME_STEP_WAITING);
    while (!AdsManager::Instance().IsConsentCompleted());
}

Task GameInitializer::IEWaitRemoteConfig()
{
    const ZKGameConfig& config = ZKGameConfig::Instance();
    if (!config.IsWaitRemoteConfigLoaded)
        co_return co_await NextFrame();
    do
    {
        co_await Seconds(TIME_STEP_WAITING);
        // Counts the nominal steps, not the clock, and is never reset: what is spent here is
        // missing from the app-open ad's wait.
        m_timeWaiting += TIME_STEP_WAITING;
    } while (!FirebaseManager::Instance().IsLoadRemoteCompleted && m_timeWaiting < config.TimeWaitLoadRemoteConfig);
}

// Goes on from the time the remote configuration has used. If that took 5 of the 6.8 seconds,
// about 1.8 are left for the ad. At least one poll is made even when nothing is left, and an ad
// that has not loaded by the end is passed over.
Task GameInitializer::IEShowAppOpenAds()
{
    if (!GameManager::Instance().RemoteConfigData().AppOpenEnableGameOpen)
        co_return co_await NextFrame();
    do
    {
        co_await Seconds(TIME_STEP_WAITING);
        m_timeWaiting += TIME_STEP_WAITING;
        if (AdsManager::Instance().IsAppOpenAdsLoaded())
            co_return AdsManager::Instance().ShowAppOpenAds();
    } while (m_timeWaiting <= TIME_WAITING);
}

// Until the tutorial song is completed, every start leads back to it and the menu is not loaded
// from here.
void GameInitializer::OpenFirstScene()
{
    GameManager& game = GameManager::Instance();
    ProfileManager& profile = ProfileManager::Instance();
    if (profile.IsTutorialSongCompleted())
    {
        game.CurrentSong = GetLastSongPlayed();
        // If the first song stands in, it does so for the song list's preview as well.
        Use<Preferences>().SetInt(ZKPlayerPrefsDefine::LAST_SONG_ID, game.CurrentSong->ID);
        SoundManager::Instance().LoadSong(game.CurrentSong);
        ZKSceneManager::Instance().LoadScene(SceneID::MenuHome);
    }
    else
    {
        game.PlaySongWithMode(GetTutorialSong());
        profile.SetCurrentCatID(game.RemoteConfigData().UseNewAnimPlayer ? NEW_TUTORIAL_CAT : TUTORIAL_CAT);
    }
}

// An ID of 0 means that none is saved. That case, and a saved song that the catalogue no longer
// has, both fall back to the first song.
SongRef GameInitializer::GetLastSongPlayed()
{
    const int id = Use<Preferences>().GetInt(ZKPlayerPrefsDefine::LAST_SONG_ID, 0);
    const SongRef last = id == 0 ? nullptr : GameManager::Instance().GetSongData(id);
    return last ? last : FirstSong();
}

// Versions 1 to 3 pick their own song and any other number the general one. If the chosen entry is
// empty, the first song takes its place.
SongRef GameInitializer::GetTutorialSong()
{
    const ZKGameConfig& config = ZKGameConfig::Instance();
    SongRef song;
    switch (GameManager::Instance().RemoteConfigData().VersionTutorial)
    {
    case 1: song = config.SongTutorialNormalConfig; break;
    case 2: song = config.SongTutorialNobatidaoEasy; break;
    case 3: song = config.SongTutorialNobatidaoHard; break;
    default: song = config.MusicGameConfig.SongTutorialConfig;
    }
    return song ? song : FirstSong();
}
} // namespace Zendrik::Tunefurs
